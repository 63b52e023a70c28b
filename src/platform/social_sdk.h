#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/event_params.h"

namespace platform {

// The social network's app events.
class ISocialSdk {
public:
    // The network's standard event for a level reached, and its standard parameter.
    static constexpr std::string_view kLevelAchievedEvent = "level_achieved";
    static constexpr std::string_view kLevelParameter = "level";

    virtual ~ISocialSdk() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string GraphApiVersion() const = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<double> valueToSum, const EventParams& params) = 0;
};

}  // namespace platform
