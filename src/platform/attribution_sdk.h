#pragma once

#include <optional>
#include <string>

#include "platform/event_params.h"

namespace platform {

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
};

// The service that ties installs and their revenue to the campaigns that brought them.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetDebug(bool on) = 0;
    virtual void Initialize(const std::string& developerKey, const std::optional<std::string>& appId) = 0;
    virtual void Start() = 0;
    virtual std::string Version() const = 0;

    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void UpdateUninstallToken(const std::string& token) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const EventParams& additional) = 0;
};

}  // namespace platform
