/*
 * Runs a chain of asynchronous steps, settings, defaults, fetch and activation, in which each step
 * starts from the callback of the one before. The values then go to the preferences, the A/B data,
 * the challenge service, the ads controller and a static switch of Bottle. Rewards take another
 * path: they are kept as callables and applied to the current scene's reward service, at once and
 * again on each scene load. Failure and success both end by setting _fetched, which the class does
 * not clear.
 */
#include "game/services/analytics/remote_config_loader.h"

#include <fmt/format.h>

#include "engine/scene/engine.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/saturate.h"
#include "game/data/sb.h"
#include "game/data/text.h"
#include "game/play/bottle/bottle.h"
#include "game/progression/challenges/i_reward_service.h"
#include "game/services/ads/mediation_ads_controller.h"
#include "platform/analytics_sdk.h"
#include "platform/preferences.h"
#include "platform/remote_config.h"

namespace game {

using namespace std::chrono_literals;

namespace {

constexpr platform::RemoteConfigSettings kSettings{.fetchTimeout = 5s, .minimumFetchInterval = 1h};
constexpr auto kCacheExpiration = 30s;
constexpr int kChallengesPerDifficulty = 4;
// What the service gives for an A/B key when the player falls into several tests.
constexpr std::string_view kMultipleValues = "multiple values";

}  // namespace

RemoteConfigLoader::RemoteConfigLoader(platform::IRemoteConfig& config, platform::IAnalyticsSdk& analytics,
                                       platform::IPreferences& preferences, IGameDataService& gameData)
    : _config(config), _analytics(analytics), _preferences(preferences), _gameData(gameData) {
    // A scene that loads before the values arrive finds _rewards empty and is left as it is;
    // LoadRemoteConfigData later applies them to whichever scene is current then.
    Engine::CurrentScene().Loaded.Subscribe(this, [this] { ApplyRewardsToScene(); });
}

void RemoteConfigLoader::InitializeRemoteConfig() {
    _config.SetSettings(kSettings, WhileAlive([this] { _config.SetDefaults({}, WhileAlive([this] { Fetch(); })); }));
}

void RemoteConfigLoader::Fetch() {
    _config.Fetch(kCacheExpiration, WhileAlive([this](bool completed) { FetchComplete(completed); }));
}

// After a successful fetch _fetched stays false until activation and loading are over, so
// IsFetched does not turn true before the values have been applied. A failed fetch has nothing to
// wait for and sets it here.
void RemoteConfigLoader::FetchComplete(bool completed) {
    if (!completed) Log::Info("Fetch hasn't completed");
    if (completed && _config.LastFetchStatus() == platform::FetchStatus::Success)
        _config.Activate(WhileAlive([this] { LoadRemoteConfigData(); }));
    else
        _fetched = true;
}

// The first value that cannot be read ends it; those before it stay applied.
void RemoteConfigLoader::LoadRemoteConfigData() {
    try {
        ApplyValues();
    } catch (const std::exception& error) {
        Log::Error("Failed to load remote config values: {}", error.what());
    }
    // Stands outside the try block so that rewards read before a failure still reach the scene.
    ApplyRewardsToScene();
    _fetched = true;
}

// The order decides what survives a failure, since a read that throws skips all that follows it.
// The HasValue checks let their two keys be absent without ending the pass; CopyToPreference
// itself makes no such check.
void RemoteConfigLoader::ApplyValues() {
    UpdateABGroup();
    if (HasValue("skip_level_after_fail")) CopyToPreference("skip_level_after_fail");
    ReadRewards();
    ReadUnlockLists();
    CopyToPreference("tower_jump_unlock_distance");
    CopyToPreference("classic_unlock_distance");
    if (HasValue("enable_landing_fx")) Bottle::EnableLandingFX = _config.GetBool("enable_landing_fx");
    if (IAdsController::Instance) IAdsController::Instance->SetAdDelay(Int(MediationAdsController::kAdDelayKey));
    CopyToPreference(MediationAdsController::kAdDelayKey);
    CopyToPreference("app_open_ad_delay");
}

void RemoteConfigLoader::UpdateABGroup() {
    const std::optional<std::string> group = ABValue("ABTestGroup");
    // The name is looked up only when a group was found, and both must be usable before either is
    // stored.
    const std::optional<std::string> name = group ? ABValue("ABTestName") : std::nullopt;
    if (!name) return;
    _gameData.ABTesting().SetCurrentABGroup(*group);
    _gameData.ABTesting().SetCurrentABTestName(*name);
    UpdateABCombined();
}

std::optional<std::string> RemoteConfigLoader::ABValue(const std::string& key) const {
    if (!HasValue(key)) return std::nullopt;
    if (_config.GetString(key) != kMultipleValues) return _config.GetString(key);
    Log::Warning("{} is {}", key, kMultipleValues);
    return std::nullopt;
}

void RemoteConfigLoader::UpdateABCombined() {
    IABTesting& ab = _gameData.ABTesting();
    // Copied before SetCombinedAB replaces it, so that the two can be compared. Going from
    // "jump:a" to "jump:b" logs a removal of the first and an addition of the second. An empty or
    // "undefined" old value logs the addition alone, and a mere change of case logs nothing.
    const std::string old = ab.CombinedAB();
    SB::AppendNew(ab.CurrentABTestName());
    SB::Append(':');
    SB::Append(ab.CurrentABGroup());
    ab.SetCombinedAB(SB::ToStringClear());
    if (EqualsIgnoringCase(old, ab.CombinedAB())) return;
    if (!old.empty() && !EqualsIgnoringCase(old, "undefined")) TrackABChange({ABData::ActionRemove, old});
    TrackABChange({ABData::ActionAdd, ab.CombinedAB()});
    _analytics.SetUserProperty("ab_group", ab.CombinedAB());
}

void RemoteConfigLoader::TrackABChange(const ABData& change) {
    _analytics.LogEvent("ab_group", {{"action", change.Action}, {"ab_group_name", change.CombinedAB}});
    Log::Warning("Action: {} CombinedAB: {}", change.Action, change.CombinedAB);
}

// T is deduced from the setter alone, and type_identity_t lets the value convert to it. The
// callable holds copies of both and no reward service, so it can be applied to a later scene's.
template <class T>
void RemoteConfigLoader::KeepReward(void (IRewardService::*set)(T), std::type_identity_t<T> value) {
    _rewards.push_back([set, value](IRewardService& rewards) { (rewards.*set)(value); });
}

void RemoteConfigLoader::ReadRewards() {
    const auto factor = [this](std::string_view key) { return static_cast<float>(_config.GetDouble(key)); };
    KeepReward(&IRewardService::SetHardChallengeReward, Int("hard_challenge_reward"));
    KeepReward(&IRewardService::SetNormalChallengeReward, Int("normal_challenge_reward"));
    KeepReward(&IRewardService::SetCompletedWithoutRecord, factor("complete_without_record"));
    KeepReward(&IRewardService::SetCompletedWithRecord, factor("complete_with_record"));
    KeepReward(&IRewardService::SetChapterReward, factor("chapter_reward"));
}

void RemoteConfigLoader::ApplyRewardsToScene() const {
    if (auto* rewards = Engine::CurrentScene().CurrentScope().Find<IRewardService>())
        for (const auto& apply : _rewards) apply(*rewards);
}

// Each list is read whole before it replaces the saved one, so a key that fails leaves that list as it was and
// ends the block there: the distances may already be new while the ids stay old.
void RemoteConfigLoader::ReadUnlockLists() {
    IChallengeService& challenges = _gameData.ChallengeService();
    challenges.NormalChallengesUnlockDistance() = Ints("normal_challenge_", "_unlock_distance");
    challenges.HardChallengesUnlockIds() = Ints("hard_challenge_", "_unlock_id");
}

// The keys are numbered from 1, between the two parts of their name.
std::vector<int> RemoteConfigLoader::Ints(std::string_view prefix, std::string_view suffix) const {
    std::vector<int> values;
    // For the normal list this asks for "normal_challenge_1_unlock_distance" up to
    // "normal_challenge_4_unlock_distance".
    for (int n = 1; n <= kChallengesPerDifficulty; ++n) values.push_back(Int(fmt::format("{}{}{}", prefix, n, suffix)));
    return values;
}

std::optional<float> RemoteConfigLoader::Float(const std::string& key) const {
    try {
        if (HasValue(key)) return static_cast<float>(_config.GetDouble(key));
    } catch (const platform::RemoteConfigError& error) {
        Log::Warning("Remote config: {}", error.what());
    }
    return std::nullopt;
}

bool RemoteConfigLoader::HasValue(const std::string& key) const {
    if (!_config.HasKey(key)) Log::Warning("Remote config has no value for {}", key);
    return _config.HasKey(key);
}

// Catches nothing, so a failing read passes to the caller, whereas Float turns a RemoteConfigError
// into an empty result.
int RemoteConfigLoader::Int(std::string_view key) const {
    return TruncateToInt(static_cast<double>(_config.GetLong(key)));
}

void RemoteConfigLoader::CopyToPreference(std::string_view key) {
    // Int is evaluated first, so a read that throws leaves the stored preference untouched.
    _preferences.SetInt(key, Int(key));
}

}  // namespace game
