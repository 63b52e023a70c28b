#pragma once

#include "platform/analytics_sdk.h"
#include "platform/attribution_sdk.h"
#include "platform/social_sdk.h"

// The three services that the game reports to. They keep what they are sent in the journal and use no network.
namespace platform {

class ServiceContext;

// Analytics into the journal.
class LocalAnalytics final : public IAnalyticsSdk {
public:
    explicit LocalAnalytics(ServiceContext& context) : _context(context) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void SetSessionTimeout(std::chrono::seconds timeout) override;
    void SetConsent(const ConsentSignals& signals) override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(std::string_view name, const EventParams& params = {}) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    engine::Event<const std::string&>& OnMessagingToken() override { return _onMessagingToken; }

private:
    bool IsAvailable() const;

    ServiceContext& _context;
    engine::Event<const std::string&> _onMessagingToken;
    bool _collecting = true;
};

// Attribution into the journal. The developer key and the uninstall token are secrets and are left out.
class LocalAttribution final : public IAttributionSdk {
public:
    explicit LocalAttribution(ServiceContext& context) : _context(context) {}

    void SetDebug(bool on) override { _debug = on; }
    void Initialize(const std::string& developerKey, const std::optional<std::string>& appId) override;
    void Start() override;
    std::string Version() const override { return "1.0"; }
    void SetCustomerUserId(const std::string& id) override;
    void UpdateUninstallToken(const std::string& token) override;
    void LogAdRevenue(const AdRevenue& revenue, const EventParams& additional) override;

private:
    void Record(std::string_view name, EventParams params = {});

    ServiceContext& _context;
    bool _debug = false;
    bool _initialized = false;
};

// Social app events into the journal.
class LocalSocial final : public ISocialSdk {
public:
    explicit LocalSocial(ServiceContext& context) : _context(context) {}

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    std::string GraphApiVersion() const override { return "v1.0"; }
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum, const EventParams& params) override;

private:
    ServiceContext& _context;
    bool _initialized = false;
};

}  // namespace platform
