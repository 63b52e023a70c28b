#pragma once

#include "engine/scene/scope.h"
#include "game/data/i_analytics_controller.h"
#include "game/services/analytics/remote_config_loader.h"
#include "game/services/analytics/run_facts.h"
#include "platform/analytics_sdk.h"

namespace platform {
class IAttributionSdk;
}

namespace game {

class RunContext;

// The game's front to analytics and remote configuration. It lives as long as the process, so it looks the run's
// objects up whenever it reports on them.
class AnalyticsController final : public Owner, public IAnalyticsController, public ITickable {
public:
    // It has to be made before whatever saves at a pause or at the quit, so that the stored finish event is saved too.
    AnalyticsController(platform::IAnalyticsSdk& analytics, platform::IRemoteConfig& remoteConfig,
                        platform::IAttributionSdk& attribution, platform::IPreferences& preferences,
                        IGameDataService& gameData, const RunContext& run);

    void Init() override;
    // Never grants what the player has refused in the consent form.
    void SetConsent(bool consent) override;
    bool RemoteConfigFetched() const override { return _remoteConfig.IsFetched(); }
    std::optional<float> RemoteFloat(const std::string& key) const override { return _remoteConfig.Float(key); }

    // These three do nothing until analytics has started.
    void OnLevelStartedEvent(WorldType world);
    void OnLevelCompletedEvent(WorldType world);
    void OnLevelFailEvent(WorldType world);

    void OnEndlessBlockReachedEvent(const std::string& blockId, const std::string& previousBlockId,
                                    float blockStartDistance, int reachedBlockCount) override;
    void OnEndlessLifeLostEvent(const std::string& blockId, const std::string& previousBlockId,
                                float blockStartDistance, float lifeLostDistance, int lifeLossNumber,
                                int firstLossCount) override;
    void OnEndlessMilestoneRewardEvent(EMilestoneRewardType rewardType, int livesAtCheck) override;
    void SkinUnlockEvent(const BottleStateData& stateData, const std::string& skinRarity,
                         const std::string& unlockType) override;
    void LevelTry(bool finished) override;

private:
    void Tick() override;
    void OnDependenciesChecked(platform::DependencyStatus status);
    void InitializeAnalytics();
    void OnMessagingToken(const std::string& token);

    RunFacts Facts(WorldType world) const;
    void EndLevel();
    void SendLevelFail(const RunFacts& run);
    void TrySend(std::string_view event, const platform::EventParams& params);

    // An endless run that is left open is kept in the saved game, and reported at the next start.
    void OnBackground(bool inBackground);
    void OnQuit();
    void SaveFinishPayloadIfNeeded();
    void ClearStoredFinishPayload();
    void TrySendStoredFinishPayload();

    platform::IAnalyticsSdk& _analytics;
    platform::IAttributionSdk& _attribution;
    platform::IPreferences& _preferences;
    IGameDataService& _gameData;
    const RunContext& _run;
    RemoteConfigLoader _remoteConfig;

    bool _dependenciesChecked = false;
    bool _isAnalyticsInitialized = false;
    bool _inGame = false;    // between a level's start and its end
    double _levelTimer = 0;  // seconds of play since the last win
    int _endlessLivesAtStart = 0;
    std::optional<EMilestoneRewardType> _milestoneRewardType;  // of this endless run
    int _towerStartFrame = -1;
    bool _wasBackgrounded = false;
    bool _sentIsTried = false;  // the event stored by the previous process has been looked at
};

}  // namespace game
