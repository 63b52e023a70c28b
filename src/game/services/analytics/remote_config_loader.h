#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "game/data/prelude.h"

namespace platform {
class IAnalyticsSdk;
class IPreferences;
class IRemoteConfig;
}  // namespace platform

namespace game {

class IGameDataService;
class IRewardService;

// A player's joining or leaving an A/B group.
struct ABData {
    static constexpr std::string_view ActionAdd = "add";
    static constexpr std::string_view ActionRemove = "remove";

    std::string_view Action;
    std::string CombinedAB;
};

// Fetches the remote configuration once and applies its values to the game.
class RemoteConfigLoader final : public Owner {
public:
    RemoteConfigLoader(platform::IRemoteConfig& config, platform::IAnalyticsSdk& analytics,
                       platform::IPreferences& preferences, IGameDataService& gameData);

    void InitializeRemoteConfig();
    // The fetch has ended, with or without values.
    bool IsFetched() const { return _fetched; }
    // The value that is active now; nothing when it is missing or not a number.
    std::optional<float> Float(const std::string& key) const;

private:
    void Fetch();
    void FetchComplete(bool completed);
    void LoadRemoteConfigData();
    void ApplyValues();

    void UpdateABGroup();
    std::optional<std::string> ABValue(const std::string& key) const;
    void UpdateABCombined();
    void TrackABChange(const ABData& change);

    void ReadRewards();
    template <class T>
    void KeepReward(void (IRewardService::*set)(T), std::type_identity_t<T> value);
    void ApplyRewardsToScene() const;
    void ReadUnlockLists();

    bool HasValue(const std::string& key) const;
    int Int(std::string_view key) const;
    std::vector<int> Ints(std::string_view prefix, std::string_view suffix) const;
    void CopyToPreference(std::string_view key);

    platform::IRemoteConfig& _config;
    platform::IAnalyticsSdk& _analytics;
    platform::IPreferences& _preferences;
    IGameDataService& _gameData;
    std::vector<std::function<void(IRewardService&)>> _rewards;  // kept, since each scene has a new reward service
    bool _fetched = false;
};

}  // namespace game
