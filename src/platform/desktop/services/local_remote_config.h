/*
 * Declares a remote configuration that keeps defaults, active values and fetched values apart, so
 * that a fetch changes nothing the getters see until Activate is called. The typed getters parse
 * the text on each call and throw through Reject when it does not fit.
 */
#pragma once

#include <optional>

#include "platform/desktop/services/service_settings.h"
#include "platform/remote_config.h"

namespace platform {

class ServiceContext;

// Remote configuration from services.json. A fetch costs nothing here, so none is ever answered from a cache.
class LocalRemoteConfig final : public IRemoteConfig {
public:
    explicit LocalRemoteConfig(ServiceContext& context);

    void SetSettings(const RemoteConfigSettings& settings, std::function<void()> done) override;
    void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) override;
    void Fetch(std::chrono::seconds cacheExpiration, std::function<void(bool completed)> done) override;
    FetchStatus LastFetchStatus() const override { return _status; }
    void Activate(std::function<void()> done) override;

    bool HasKey(std::string_view key) const override { return Find(key) != nullptr; }
    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    double GetDouble(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

private:
    using Values = ServiceSettings::RemoteValues;

    void FinishFetch(bool inTime);
    // The pointer leads into one of the maps and holds only until SetDefaults or Activate replaces
    // that map.
    const std::string* Find(std::string_view key) const;
    // Throws in either case, which lets the typed getters end without a return value.
    [[noreturn]] void Reject(std::string_view key, std::string_view expected) const;

    ServiceContext& _context;
    RemoteConfigSettings _settings;
    FetchStatus _status = FetchStatus::Pending;
    Values _defaults;
    Values _active;
    std::optional<Values> _fetched;
};

}  // namespace platform
