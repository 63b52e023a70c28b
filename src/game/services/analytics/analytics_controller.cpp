/*
 * Turns what happens in a run into analytics events, and holds the events back until the SDK's
 * dependencies are known to be available. Init starts the check, and its answer starts remote
 * config, then analytics with the player's consent, then the report of a stored endless run. Level
 * events take a snapshot of the run through Facts and send a form of it that depends on the game
 * mode. Going to the background stores an endless run's finish event in the saved game, and coming
 * back or ending the level removes it again.
 */
#include "game/services/analytics/analytics_controller.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_consent.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/lists.h"
#include "game/data/saturate.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/world_control.h"
#include "game/services/analytics/event_names.h"
#include "game/services/analytics/stored_event.h"
#include "platform/attribution_sdk.h"
#include "platform/consent_sdk.h"
#include "platform/preferences.h"

namespace game {

using platform::ConsentSignals;

namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

}  // namespace

AnalyticsController::AnalyticsController(platform::IAnalyticsSdk& analytics, platform::IRemoteConfig& remoteConfig,
                                         platform::IAttributionSdk& attribution, platform::IPreferences& preferences,
                                         IGameDataService& gameData, const RunContext& run)
    : _analytics(analytics),
      _attribution(attribution),
      _preferences(preferences),
      _gameData(gameData),
      _run(run),
      _remoteConfig(remoteConfig, analytics, preferences, gameData) {
    Instance = this;
    // Losing focus and being paused both arrive at OnBackground, with the focus flag inverted
    // because there true means that the game has gone away.
    Application::OnFocus().Subscribe(this, [this](bool focused) { OnBackground(!focused); });
    Application::OnPause().Subscribe(this, &AnalyticsController::OnBackground);
    Application::OnQuit().Subscribe(this, &AnalyticsController::OnQuit);
    // This holds until InitializeAnalytics applies the consent from the game data. A form answer
    // that is already stored is respected here too.
    SetConsent(true);
}

void AnalyticsController::Init() {
    // The debug keys are written before the dependency check starts, and only in developer mode.
    if (Application::IsDeveloperMode())
        for (const std::string_view key : platform::IAnalyticsSdk::kDebugModeKeys) _preferences.SetString(key, "true");
    _analytics.OnMessagingToken().Subscribe(this, &AnalyticsController::OnMessagingToken);
    _analytics.CheckDependencies(
        WhileAlive([this](platform::DependencyStatus status) { OnDependenciesChecked(status); }));
}

void AnalyticsController::OnDependenciesChecked(platform::DependencyStatus status) {
    // Set for any status, so it says that the check has answered and not that analytics is usable.
    // The latter is _isAnalyticsInitialized, which stays false when the dependencies are
    // unavailable.
    _dependenciesChecked = true;
    if (status != platform::DependencyStatus::Available) return;
    _remoteConfig.InitializeRemoteConfig();
    InitializeAnalytics();
    // Comes after InitializeAnalytics, so the stored event goes out under the player's actual
    // consent and session settings.
    TrySendStoredFinishPayload();
}

void AnalyticsController::InitializeAnalytics() {
    _analytics.SetSessionTimeout(kSessionTimeout);
    _isAnalyticsInitialized = true;
    SetConsent(_gameData.Consent().AnalyticsConsent());
}

void AnalyticsController::SetConsent(bool consent) {
    // With consent and a form answer, the signals follow the purposes in that answer. With consent
    // but no answer, all are granted. Without consent all are denied, whatever the form says.
    const std::string formAnswer = _preferences.GetString(platform::kPurposeConsentsKey);
    _analytics.SetConsent(consent && !formAnswer.empty() ? platform::SignalsFromPurposes(formAnswer)
                                                         : ConsentSignals::All(consent));
}

void AnalyticsController::OnMessagingToken(const std::string& token) {
    Log::Info("[AnalyticsController] Updating the uninstall token");
    _attribution.UpdateUninstallToken(token);
}

void AnalyticsController::Tick() {
    // Time between levels does not count. A loss leaves the timer as it is, so the attempts at a
    // level add up until it is won.
    if (_inGame) _levelTimer += Time::Delta();
}

// Collects the run's values at the moment of the call. It reads the world, play, bottle and game
// manager objects through their Instance pointers without a check, so it needs a scene in which
// they exist. The world passed in becomes namedWorld only, while the progress belongs to the
// current world. Seconds are cut and not rounded: 12.9 is reported as 12.
RunFacts AnalyticsController::Facts(WorldType world) const {
    IPlayerProgressService& player = _gameData.PlayerProgressService();
    const WorldType currentWorld = WorldControl::Instance->CurrentWorld;
    return {.abGroup = _gameData.ABTesting().CombinedAB(),
            .mode = _run.CurrentGameMode(),
            .namedWorld = world,
            .currentWorld = currentWorld,
            .worldProgress = player.GetWorldProgress(currentWorld),
            .totalProgress = player.TotalProgress(),
            .towerIndex = _run.TowerJumpLevelIndex,
            .towerId = _run.TowerJumpLevelId,
            .levelCount = player.LevelCount(),
            .seconds = static_cast<int>(_levelTimer),
            .progress = GamePlayControl::Instance->ProgressControl().CurrentProgressNormalized(),
            .distance = BottleControl::Instance->TraveledDistance(),
            .revives = GameManager::Instance->RewardedReviveCount,
            .reviveUsed = GameManager::Instance->RewardedReviveUsed,
            .livesAtStart = _endlessLivesAtStart,
            .milestoneReward = _milestoneRewardType};
}

void AnalyticsController::OnLevelStartedEvent(WorldType world) {
    if (!_isAnalyticsInitialized) return;
    _inGame = true;
    IPlayerProgressService& player = _gameData.PlayerProgressService();
    // Counted before the snapshot, so the event includes the level that is starting: a stored 7 is
    // reported as 8. The addition saturates, so the count cannot wrap round.
    player.SetLevelCount(SaturatingAdd(player.LevelCount(), 1));
    const RunFacts run = Facts(world);
    if (run.mode == GameMode::Normal || run.mode == GameMode::TowerJump) TrySend(E_LevelStart, run.LevelStart());
    // Sends the tower start at most once a frame. On frame 100 the first call gets the older frame
    // back from the exchange and sends; a second call on that frame gets 100 and does not.
    if (run.mode == GameMode::TowerJump && std::exchange(_towerStartFrame, Time::Frame()) != Time::Frame())
        TrySend("tower_mode_level_start", run.Tower());
    if (run.mode == GameMode::Endless) {
        _milestoneRewardType.reset();
        _endlessLivesAtStart = _run.EndlessLives();
        TrySend(E_LevelStart, run.EndlessStart());
    }
}

void AnalyticsController::OnLevelCompletedEvent(WorldType world) {
    if (!_isAnalyticsInitialized) return;
    EndLevel();
    const RunFacts run = Facts(world);
    if (run.mode == GameMode::Normal || run.mode == GameMode::TowerJump) TrySend(E_LevelFinish, run.LevelFinish("win"));
    if (run.mode == GameMode::TowerJump) TrySend("tower_mode_level_win", run.Tower());
    // Reset after the snapshot, which still needs the time of this level. The reset also follows
    // wins in modes that send no event here.
    _levelTimer = 0;
}

void AnalyticsController::OnLevelFailEvent(WorldType world) {
    if (!_isAnalyticsInitialized) return;
    // The snapshot is taken inside the try as well, so a standard exception from reading the run's
    // objects is logged and goes no further than this method.
    try {
        EndLevel();
        SendLevelFail(Facts(world));
    } catch (const std::exception& error) {
        Log::Error("Failed to send level fail event: {}", error.what());
    }
}

// A loss in Normal and Endless mode shares one event name with different parameters, the tower has
// an event of its own, and a challenge reports nothing.
void AnalyticsController::SendLevelFail(const RunFacts& run) {
    switch (run.mode) {
        case GameMode::Normal: return _analytics.LogEvent(E_LevelFinish, run.LevelFinish("lose"));
        case GameMode::TowerJump: return _analytics.LogEvent("tower_mode_level_lose", run.TowerLost());
        case GameMode::Endless: return _analytics.LogEvent(E_LevelFinish, run.EndlessFinish());
        case GameMode::Challenge: return;
    }
}

void AnalyticsController::EndLevel() {
    // A run that has ended in the normal way must not be reported again as one that was closed.
    ClearStoredFinishPayload();
    _inGame = false;
}

// A report that fails must not stop the level that it is about.
void AnalyticsController::TrySend(std::string_view event, const platform::EventParams& params) {
    Guarded([&] { _analytics.LogEvent(event, params); });
}

void AnalyticsController::OnEndlessBlockReachedEvent(const std::string& blockId, const std::string& previousBlockId,
                                                     float blockStartDistance, int reachedBlockCount) {
    _analytics.LogEvent(E_EndlessBlockReached, {{P_BlockId, blockId},
                                                {P_PreviousBlockId, previousBlockId},
                                                {P_BlockStartDistanceRange, DistanceRange(blockStartDistance)},
                                                {P_ReachedBlockCount, reachedBlockCount}});
}

void AnalyticsController::OnEndlessLifeLostEvent(const std::string& blockId, const std::string& previousBlockId,
                                                 float blockStartDistance, float lifeLostDistance, int lifeLossNumber,
                                                 int firstLossCount) {
    _analytics.LogEvent(E_EndlessLifeLost, {{P_BlockId, blockId},
                                            {P_PreviousBlockId, previousBlockId},
                                            {P_BlockStartDistanceRange, DistanceRange(blockStartDistance)},
                                            {P_LifeLossDistanceRange, DistanceRange(lifeLostDistance)},
                                            {P_LifeLossNumber, fmt::format("loss_{}", lifeLossNumber)},
                                            {P_FirstLossCount, firstLossCount}});
}

void AnalyticsController::OnEndlessMilestoneRewardEvent(EMilestoneRewardType rewardType, int livesAtCheck) {
    // Kept so that later snapshots of the same run carry the reward. The next endless start clears
    // it.
    _milestoneRewardType = rewardType;
    _analytics.LogEvent(E_EndlessMilestoneReward,
                        {{P_RewardType, MilestoneRewardName(rewardType)}, {P_LivesAtCheck, LivesCount(livesAtCheck)}});
}

void AnalyticsController::SkinUnlockEvent(const BottleStateData& stateData, const std::string& skinRarity,
                                          const std::string& unlockType) {
    const std::string name(EnumName(stateData.bottleType));
    // AddOnce stands first on purpose of order: the bottle is recorded as unlocked even if the
    // dependency check has not answered yet, and only the event is left out. A name that is
    // already in the list sends nothing.
    if (!AddOnce(_gameData.BottleService().UnlockedBottles(), name) || !_dependenciesChecked) return;
    _analytics.LogEvent("skin_unlock", {{"ab_group", _gameData.ABTesting().CombinedAB()},
                                        {"skin_type", "bottle"},
                                        {"skin_name", name},
                                        {"skin_rarity", skinRarity},
                                        {"unlock_type", unlockType}});
}

void AnalyticsController::LevelTry(bool finished) {
    // The last two values are opposites: a finished try sends 1 and 0, a skipped one 0 and 1.
    // Tries are numbered from one, so a TryCount of 0 is sent as 1.
    _analytics.LogEvent("level_try", {{"ab_group", _gameData.ABTesting().CombinedAB()},
                                      {"level_number", WorldControl::Instance->CurrentWorldProgressLevel()},
                                      {"try_number", GameManager::Instance->TryCount() + 1},
                                      {"skip_try_again", GameManager::Instance->TryAgainClickedCount},
                                      {"level_finished", finished ? 1 : 0},
                                      {"level_skipped", finished ? 0 : 1}});
}

void AnalyticsController::OnBackground(bool inBackground) {
    // One trip to the background can be reported by both focus and pause. Going away twice just
    // stores a newer snapshot, and of two returns only the first clears it. A return with no
    // departure before it clears nothing.
    const bool wasBackgrounded = std::exchange(_wasBackgrounded, inBackground);
    if (inBackground)
        SaveFinishPayloadIfNeeded();
    else if (wasBackgrounded)
        ClearStoredFinishPayload();
}

void AnalyticsController::OnQuit() {
    // An event stored when the game went to the background is kept as it is, so the quit fills in
    // only when there is none.
    if (_inGame && _gameData.LastFinishPayload().empty()) SaveFinishPayloadIfNeeded();
}

void AnalyticsController::SaveFinishPayloadIfNeeded() {
    // Since _inGame needs analytics to have started, and the previous process's event is handled
    // in that same callback, this does not overwrite an event that is still waiting.
    if (!_inGame || !_run.IsMode(GameMode::Endless)) return;
    _gameData.SetLastFinishPayload(ToStored(Facts(WorldControl::Instance->CurrentWorld).GameClosed()));
}

void AnalyticsController::ClearStoredFinishPayload() {
    // Until the previous process's event has been looked at, the stored payload may be that event,
    // so a return from the background must leave it alone.
    if (_sentIsTried) _gameData.SetLastFinishPayload({});
}

void AnalyticsController::TrySendStoredFinishPayload() {
    // Has to be set first, because ClearStoredFinishPayload below does nothing without it.
    _sentIsTried = true;
    if (_gameData.LastFinishPayload().empty()) return;
    // TrySend contains a failure to send, so the payload is cleared either way and is not tried
    // again.
    TrySend(E_LevelFinish, FromStored(_gameData.LastFinishPayload()));
    ClearStoredFinishPayload();
    _gameData.OnSaveRequested.Raise();  // or a process that dies before its first save would report the run again
}

}  // namespace game
