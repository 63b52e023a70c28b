/*
 * Converts event parameters to and from their saved form, one by one and in order. A type tag
 * records which of three value fields was filled, and reading back picks the field by that tag.
 */
#include "game/services/analytics/stored_event.h"

namespace game {

using enum AnalyticsParamValueType;

namespace {

AnalyticsParamDto ToStored(const platform::EventParam& param) {
    if (const auto* text = std::get_if<std::string>(&param.value))
        return {.Key = param.key, .Type = String, .StringValue = *text};
    if (const auto* integer = std::get_if<std::int64_t>(&param.value))
        return {.Key = param.key, .Type = Long, .LongValue = *integer};
    // With text and integers handled above, std::get would throw if the value held anything but a
    // double.
    return {.Key = param.key, .Type = Double, .DoubleValue = std::get<double>(param.value)};
}

platform::EventParam FromStored(const AnalyticsParamDto& stored) {
    switch (stored.Type) {
        case String: return {stored.Key, stored.StringValue.value_or("")};
        case Long: return {stored.Key, stored.LongValue};
        // Takes Double and also any tag outside the enum's known values, so each stored parameter
        // yields a result.
        default: return {stored.Key, stored.DoubleValue};
    }
}

}  // namespace

std::vector<AnalyticsParamDto> ToStored(const platform::EventParams& params) {
    std::vector<AnalyticsParamDto> stored;
    for (const platform::EventParam& param : params) stored.push_back(ToStored(param));
    return stored;
}

platform::EventParams FromStored(const std::vector<AnalyticsParamDto>& stored) {
    platform::EventParams params;
    for (const AnalyticsParamDto& param : stored) params.push_back(FromStored(param));
    return params;
}

}  // namespace game
