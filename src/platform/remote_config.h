#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A typed read of a key that has no value, or whose value is not of that type.
class RemoteConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RemoteConfigSettings {
    std::chrono::milliseconds fetchTimeout{60'000};
    std::chrono::milliseconds minimumFetchInterval{43'200'000};
};

enum class FetchStatus { Success, Failure, Pending };

// Values that the publisher changes without a release. Fetched values are read only once they are activated, and
// then stay active across starts. Callbacks run later, on the main thread.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void SetSettings(const RemoteConfigSettings& settings, std::function<void()> done) = 0;
    virtual void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
    // Values fetched less than `cacheExpiration` ago are good enough. `completed` is false when the fetch was given
    // up at the time-out; otherwise LastFetchStatus tells how it went.
    virtual void Fetch(std::chrono::seconds cacheExpiration, std::function<void(bool completed)> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual void Activate(std::function<void()> done) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    // Every value has a text form (JSON for a list or an object); a key without a value gives the empty text.
    virtual std::string GetString(std::string_view key) const = 0;
    // These three throw RemoteConfigError.
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual double GetDouble(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

}  // namespace platform
