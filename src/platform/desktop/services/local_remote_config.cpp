/*
 * Moves configuration values through stages: Fetch takes them from the service settings into a
 * waiting set, Activate makes that set the active one and stores it in the preferences, and the
 * getters look at the active values first and the defaults second. The constructor restores the
 * active set of an earlier run, so it can be read before the first fetch. Callbacks come through
 * the context's queue, never from inside the call.
 */
#include "platform/desktop/services/local_remote_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"
#include "platform/desktop/services/service_context.h"

namespace platform {

using nlohmann::json;

namespace {

constexpr std::string_view kActiveValuesKey = "services.remote_config";

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(ServiceContext& context) : _context(context) {
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object, so the active set then stays empty.
    const json stored = json::parse(_context.preferences.GetString(kActiveValuesKey), nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& [key, value] : stored.items())
        if (value.is_string()) _active[key] = value.get<std::string>();
}

void LocalRemoteConfig::SetSettings(const RemoteConfigSettings& settings, std::function<void()> done) {
    _settings = settings;
    _context.AnswerNextFrame(std::move(done));
}

void LocalRemoteConfig::SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) {
    _defaults = {defaults.begin(), defaults.end()};
    _context.AnswerNextFrame(std::move(done));
}

void LocalRemoteConfig::Fetch(std::chrono::seconds /*cacheExpiration*/, std::function<void(bool)> done) {
    const double timeout = std::chrono::duration<double>(_settings.fetchTimeout).count();
    // With a latency of 5 s and a time-out of 2 s the caller hears false after 2 s; with a latency
    // of 0.1 s it hears true after 0.1 s.
    const bool inTime = _context.settings.latency <= timeout;
    _status = FetchStatus::Pending;
    _context.AnswerAfter(inTime ? _context.settings.latency : timeout, [this, inTime, done] {
        // The status is settled first, so that the callback can read it. Offline the callback
        // still gets true, and only the status tells of the failure.
        FinishFetch(inTime);
        Complete(done, inTime);
    });
}

void LocalRemoteConfig::FinishFetch(bool inTime) {
    const bool success = inTime && _context.settings.online && _context.settings.remoteConfig;
    if (success) _fetched = _context.settings.remoteConfig;
    _status = success ? FetchStatus::Success : FetchStatus::Failure;
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    _context.AnswerNextFrame([this, done] {
        if (_fetched) {
            // The waiting set is emptied as it is taken, so a second Activate without a new fetch
            // saves nothing. The new set replaces the old one whole: a key that it lacks falls
            // back to its default.
            _active = *std::exchange(_fetched, std::nullopt);
            _context.preferences.SetString(kActiveValuesKey, json(_active).dump());
            _context.preferences.Save();
        }
        Complete(done);
    });
}

const std::string* LocalRemoteConfig::Find(std::string_view key) const {
    for (const Values* values : {&_active, &_defaults})
        if (const auto found = values->find(key); found != values->end()) return &found->second;
    return nullptr;
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    const std::string* value = Find(key);
    return value ? *value : "";
}

std::int64_t LocalRemoteConfig::GetLong(std::string_view key) const {
    if (const auto number = engine::ParseNumber<std::int64_t>(GetString(key))) return *number;
    Reject(key, "an integer");
}

double LocalRemoteConfig::GetDouble(std::string_view key) const {
    if (const auto number = engine::ParseNumber<double>(GetString(key))) return *number;
    Reject(key, "a number");
}

bool LocalRemoteConfig::GetBool(std::string_view key) const {
    std::string word = GetString(key);
    std::ranges::transform(word, word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word == "true" || word == "1" || word == "yes" || word == "on") return true;
    if (word == "false" || word == "0" || word == "no" || word == "off") return false;
    Reject(key, "true or false");
}

void LocalRemoteConfig::Reject(std::string_view key, std::string_view expected) const {
    // A key without a value can arrive here too, because GetString reads it as an empty text.
    if (!HasKey(key)) throw RemoteConfigError(fmt::format("\"{}\" has no value", key));
    throw RemoteConfigError(fmt::format("\"{}\" is \"{}\", not {}", key, GetString(key), expected));
}

}  // namespace platform
