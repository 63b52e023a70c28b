#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

// A named text, integer or floating-point value of a reported event: {"level_number", 3}.
struct EventParam {
    using Value = std::variant<std::string, std::int64_t, double>;

    EventParam(std::string_view name, std::string_view text) : key(name), value(std::string(text)) {}
    EventParam(std::string_view name, std::integral auto number) : key(name), value(std::int64_t(number)) {}
    EventParam(std::string_view name, std::floating_point auto number) : key(name), value(double(number)) {}

    bool operator==(const EventParam&) const = default;

    std::string key;
    Value value;
};

// In the order in which they are sent.
using EventParams = std::vector<EventParam>;

}  // namespace platform
