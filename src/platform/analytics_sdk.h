#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "platform/event_params.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableOther };

// What the player allows; true is granted.
struct ConsentSignals {
    bool analyticsStorage = false;
    bool adStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;

    static constexpr ConsentSignals All(bool granted) { return {granted, granted, granted, granted}; }
    bool operator==(const ConsentSignals&) const = default;
};

// Thrown by an analytics service that cannot take consent signals yet; the caller may try again later.
class AnalyticsNotStarted : public std::logic_error {
public:
    AnalyticsNotStarted() : std::logic_error("the analytics service has not been started") {}
};

// The analytics service. It takes events in any state and answers later, on the main thread.
class IAnalyticsSdk {
public:
    // The two preferences that, set to "true", put the service into its debug mode.
    static constexpr std::array<std::string_view, 2> kDebugModeKeys{"analytics.debug_mode", "analytics.verbose_log"};

    virtual ~IAnalyticsSdk() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;
    virtual void SetConsent(const ConsentSignals& signals) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;

    virtual void LogEvent(std::string_view name, const EventParams& params = {}) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    // The token under which push messages reach this installation. It is a secret: never log it.
    virtual engine::Event<const std::string&>& OnMessagingToken() = 0;
};

}  // namespace platform
