/*
 * Leads the game through menu, play and finish as a state machine, and prepares the scene for each
 * mode. A preparation resets the run through BeginPreparation, loads the level and spawns the
 * bottle, then goes to the menu, or for a challenge straight to play. A finish reported by
 * gamePlay leads to GameFinish, and the revive methods lead back to play. _levelIsFresh keeps the
 * menu from preparing a level twice, and RewardedReviveUsed tells a revived run from a new one.
 * Construct has to come before Init.
 */
#include "game/play/flow/game_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "game/data/game_settings.h"
#include "game/data/i_ads_controller.h"
#include "game/data/i_app_analytics.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/data/saturate.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_control.h"
#include "game/play/camera/camera_follow.h"
#include "game/play/flow/challenge_results.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/run_tasks.h"
#include "game/play/flow/store_review_prompt.h"
#include "game/play/milestones/milestone_rewards.h"
#include "game/play/play_ui.h"
#include "game/play/world/world_control.h"
#include "platform/analytics_sdk.h"
#include "platform/device.h"

namespace game {
namespace {

constexpr float kTapDelay = 0.1f;  // so that the tap which leaves a screen does not start the level too
constexpr float kLoudspeakerPause = 10;

const Registered<GameManager> registered;

// The run's context survives a reload, but a new scene knows no challenge, and of the towers only the first.
void ForgetChosenLevel(RunContext& run) {
    if (run.IsMode(GameMode::Challenge)) run.SetCurrentGameMode(GlobalGameSettings::StartGameMode);
    run.StartFromTowerJumpPopUp = false;
    // GetCurrentTowerJumpLevelIndex turns this zero into level 1.
    run.TowerJumpLevelIndex = 0;
}

}  // namespace

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("gamePlay", &GameManager::gamePlay)
        .Add("bottle", &GameManager::bottle)
        .Add("world", &GameManager::world)
        .Add("mainCanvas", &GameManager::mainCanvas)
        .Add("levelColors", &GameManager::levelColors)
        .Add("towerJumpData", &GameManager::towerJumpData)
        .Add("loudspeakerSounds", &GameManager::loudspeakerSounds)
        .Bindable("StartGame", &GameManager::StartGame)
        .Bindable("BackDropClick", &GameManager::BackDropClick);
}

void GameManager::Construct(RunContext& run, IGameDataService& gameData, CameraControl& cameras, RunTasks& tasks,
                            ChallengeResults& challengeResults, MilestoneRewards& milestones,
                            StoreReviewPrompt& storeReview, platform::IAnalyticsSdk& analytics,
                            platform::IDevice& device, IPlayUI& ui) {
    _run = &run;
    _gameDataService = &gameData;
    _cameras = cameras;
    _tasks = &tasks;
    _challengeResults = &challengeResults;
    _milestones = &milestones;
    _storeReview = &storeReview;
    _analytics = &analytics;
    _device = &device;
    _ui = &ui;
}

void GameManager::Init() {
    // A second call would subscribe the handlers again, and each finish would be answered twice.
    if (std::exchange(_isInitialized, true)) return;
    _states.OnEnter(State::MainMenu, [this] { MainMenu_Enter(); });
    _states.OnEnter(State::GamePlay, [this] { GamePlay_Enter(); });
    _states.OnExit(State::GamePlay, [this] { GamePlay_Exit(); });
    _states.OnEnter(State::GameFinish, [this] { GameFinish_Enter(); });
    _states.Changed.Subscribe(this, [this](State state) { _stateChanged.Raise({_states.Last(), state}); });
    gamePlay->StateChangeAsObservable().Subscribe(this, [this](GamePlayControl::StateChange change) {
        // The other states of gamePlay do not move this machine.
        if (change.newState == GamePlayControl::State::Finish) _states.ChangeState(State::GameFinish);
    });
    world->OnWorldChanged.Subscribe(this, &GameManager::PrepareSceneForNormal);
    if (!Application::IsDeveloperMode()) Log::SetEnabled(false);
    UnlocStartGameModes();
    // Has to come before the menu is entered, since StartLevel there reads the mode and the
    // tower's index.
    ForgetChosenLevel(*_run);
    GoMainMenu();
}

void GameManager::UnlocStartGameModes() {
    IGameModesService& modes = _gameDataService->GameModesService();
    for (const GameMode mode : GlobalGameSettings::UnlockedGameMods) modes.UnlockGameMod(mode);
}

void GameManager::OnFrame() {
    _tapDelay = std::max(0.0f, _tapDelay - Time::Delta());
}

void GameManager::MainMenu_Enter() {
    gamePlay->Abandon();
    // Reading the flag also clears it, so one prepared level spares one StartLevel. Without it,
    // ShowPreparedLevel would enter the menu, which would prepare the level again.
    if (!std::exchange(_levelIsFresh, false)) StartLevel();
}

void GameManager::StartLevel() {
    if (!_run->IsMode(GameMode::TowerJump))
        PrepareModeScene(_run->CurrentGameMode());
    else if (!_run->StartFromTowerJumpPopUp)
        PrepareSceneForTowerJump(towerJumpData ? std::optional(*towerJumpData) : std::nullopt,
                                 GetCurrentTowerJumpLevelIndex());
}

void GameManager::GamePlay_Enter() {
    _tasks->StartMeasuring(bottle->TraveledDistance(), RewardedReviveUsed);
    gamePlay->Start_Enter();
    if (IAdsController::Instance) IAdsController::Instance->StartTimer();
    _ui->HideTitle();
    // A revived run enters this state too. It goes on with the same attempt, so nothing below may
    // count it as a new start.
    if (RewardedReviveUsed) return;

    RewardedReviveCount = 0;
    if (_run->IsMode(GameMode::Normal)) ++_attempts;
    if (IAppAnalytics::Instance) IAppAnalytics::Instance->LevelStart();
    if (_run->IsMode(GameMode::Endless)) world->OnEndlessRoomEnter(world->FindRoomAtPosition(bottle->Position()));
}

void GameManager::GamePlay_Exit() {
    // Runs however play is left, so a lost run's distance is measured as well.
    _tasks->StopMeasuring(bottle->TraveledDistance());
}

void GameManager::GameFinish_Enter() {
    if (IAdsController::Instance) IAdsController::Instance->StopTimer();
    SetSessionGamesPlayed(_sessionGamesPlayed + 1);
    // A lost normal level changes no progress, and neither does a finish in tower jump or endless.
    if (_run->IsMode(GameMode::Normal) && gamePlay->IsWon()) {
        _gameDataService->TaskProgressService().TryUpdateTaskProgressWinCoreLevelFirstTry();
        IncreaseLevel();
    } else if (_run->IsMode(GameMode::Challenge) && _currentChallengeData) {
        // Won and lost runs are marked alike. The win itself is booked through
        // SetBestResultForChallenge.
        _challengeResults->MarkPlayed(*_currentChallengeData);
    }
    EnableRateUsTimer();
}

// Does nothing for tower jump and challenge, whose preparation needs level data that the mode
// alone does not give.
void GameManager::PrepareModeScene(GameMode newGameMode) {
    if (newGameMode == GameMode::Endless) PrepareSceneForEndless();
    if (newGameMode == GameMode::Normal) PrepareSceneForNormal();
}

void GameManager::PrepareSceneForNormal() {
    _worldType = world->GetWorldTypeByLevelIndex(_gameDataService->PlayerProgressService().TotalProgress());
    // Has to be set before UpdateBestResults is raised below, because CameraControl reads the
    // current world in its handler to choose the camera.
    world->CurrentWorld = _worldType;
    _run->ChallengeType = ChallengeType::None;
    _run->NewRecord = false;
    _currentChallengeData.reset();
    BeginPreparation(GameMode::Normal);
    world->SetupScene();
    SpawnBottle();
    _run->UpdateBestResults.Raise();
    _run->UpdateIsUnlockedAction.Raise();
    ShowPreparedLevel();
}

void GameManager::PrepareSceneForEndless() {
    world->CurrentWorld = WorldType::House;
    _run->SetEndlessStartingLives();
    ReportFirstStart(GameMode::Endless, "end_mode_firstStart");
    BeginPreparation(GameMode::Endless);
    // Before the rooms: the tutorial's rooms may already hold the run's first milestone.
    _milestones->SetupMilestone();
    world->SetupEndlessScene();
    SpawnBottle();
    // BeginPreparation cleared the checkpoint and EndlessRevive returns the bottle to it, so the
    // spawn point serves until a later one is set.
    world->LastCheckpoint = world->SpawnPoint();
    ShowPreparedLevel();
    _ui->ShowMainMenu();
    // Endless and tower jump count as started once prepared, while a normal level waits for
    // StartGame. This has to follow BeginPreparation, which clears the flag.
    _run->GameStarted = true;
    _run->UpdateBestResults.Raise();
}

void GameManager::PrepareSceneForTowerJump(std::optional<TowerJumpData> data, int levelIndex) {
    // Leaves before anything is changed, so the level prepared earlier stays as it was.
    if (!data) return Log::Error("Tower Jump level data is not assigned.");
    // The copy lets a later StartLevel load the same tower again.
    towerJumpData = std::make_shared<TowerJumpData>(*data);
    _run->TowerJumpStars = 0;
    _run->TowerJumpLevelId = data->levelId;
    _run->TowerJumpLevelIndex = levelIndex;
    _currentChallengeData.reset();
    ReportFirstStart(GameMode::TowerJump, "tower_mode_firstStart");
    BeginPreparation(GameMode::TowerJump);
    world->LoadTowerJumpLevel(*data);
    SpawnBottle();
    // BeginPreparation switches the tutorial off, so it is chosen after that call: only on level
    // 1, and only until it has been passed.
    _run->TowerJumpTutorialEnabled = levelIndex == 1 && !_gameDataService->TowerJumpMode().TowerJumpTutorialPassed();
    ShowPreparedLevel();
    _run->GameStarted = true;
    _run->UpdateBestResults.Raise();
}

void GameManager::PrepareSceneForChallenge(ChallengeData data, int challengeIndex) {
    world->CurrentWorld = WorldType::House;
    SetChallenge(data, challengeIndex);
    BeginPreparation(GameMode::Challenge);
    world->LoadChallengeLevel(data);
    SpawnBottle();
    // A challenge skips the menu and gets no kick here, unlike a level begun through StartGame.
    _states.ChangeState(State::GamePlay);
    _run->GameStarted = true;
    _run->UpdateBestResults.Raise();
}

void GameManager::SetChallenge(const ChallengeData& data, int challengeIndex) {
    _currentChallengeData = data;
    _run->ChallengeIndex = challengeIndex;
    _run->ChallengeId = data.challengeId;
    _run->ChallengeType = data.type;
    // The two limits are written only for the kinds that use them. For other kinds they keep the
    // values of an earlier challenge, so the type has to be checked before they are read.
    if (LimitsTime(data.type)) _run->ChallengeTime = data.levelTime;
    if (LimitsJumps(data.type)) _run->ChallengeJumps = data.levelJumps;
    _run->NewRecord = false;
}

void GameManager::BeginPreparation(GameMode mode) {
    SetTapDelay();
    // An override left in place would beat the new level's world in CameraControl. Endless keeps
    // the one it has.
    if (mode != GameMode::Endless) _cameras->OverrideCamera(WorldType::Undefined);
    // NeedRevive takes an x of 0 to mean that no checkpoint was reached.
    world->LastCheckpoint = Vec3(0);
    RewardedReviveUsed = false;
    _run->TowerJumpTutorialEnabled = false;
    _run->GameStarted = false;
    _run->TouchedGround = false;
    _run->Playing = true;
    _run->SetCurrentGameMode(mode);
}

void GameManager::ReportFirstStart(GameMode mode, std::string_view eventName) {
    IGameModesService& modes = _gameDataService->GameModesService();
    if (!modes.IsFirstTime(mode)) return;
    // Marked at the first start, so that later starts of the mode return above and the event is
    // not sent again.
    modes.SetFirstTime(mode);
    _analytics->LogEvent(eventName);
}

void GameManager::SpawnBottle() {
    bottle->SpawnAtPosition(world->SpawnPoint());
    bottle->ResetState();
    bottle->Effects().ResetEffects();
    bottle->SetBottleParameters();
    // Comes last because outside tower jump the camera takes its x from the tracked object's
    // position, which must be the new one by then.
    AlignCamera();
}

void GameManager::AlignCamera() {
    // CameraFollow sets Instance in its OnEnable, so it has to be enabled before a bottle is
    // spawned or revived.
    CameraFollow& follow = *CameraFollow::Instance;
    if (!_run->IsMode(GameMode::TowerJump)) return follow.Align();
    // AlignForTowerJump reads the x of this anchor, so it is set first.
    follow.cameraPosition = world->CameraPoint();
    follow.AlignForTowerJump();
}

void GameManager::ShowPreparedLevel() {
    // Set only when coming from another state. A flag left standing in the menu would let a later
    // entry skip its StartLevel.
    _levelIsFresh = !IsMainMenu();
    GoMainMenu();
}

void GameManager::StartGame() {
    if (!AcceptsStart()) return;
    _tasks->TryTrackUnitqueStartTask(_worldType);
    _states.ChangeState(State::GamePlay);
    // The kick follows the change of state, so that GamePlay_Enter has run gamePlay's Start_Enter
    // first. With the tutorial on, the bottle is not kicked here.
    if (!_run->TowerJumpTutorialEnabled) gamePlay->KickBottle();
    _run->GameStarted = true;
    if (_run->TowerJumpTutorialEnabled) _ui->ShowTowerJumpTutorial(TowerJumpTutorialType::LeftSide, nullptr);
}

// Enters play without StartGame's check, task tracking and kick, and leaves GameStarted as it is.
void GameManager::StartGameFromQuestScreen() {
    _states.ChangeState(State::GamePlay);
}

void GameManager::SetTapDelay() {
    _tapDelay = kTapDelay;
}

void GameManager::LevelNext() {
    // The checkpoint and the used revive belong to the level just left. They are cleared before
    // the menu is entered.
    world->LastCheckpoint = Vec3(0);
    RewardedReviveUsed = false;
    _run->GameStarted = false;
    GoMainMenu();
}

void GameManager::GoMainMenu() {
    _states.ChangeState(State::MainMenu);
}

bool GameManager::NeedRevive() const {
    const bool canShowAd =
        IAdsController::Instance && IAdsController::Instance->IsRewardedLoaded() && _device->IsInternetReachable();
    // While RewardedReviveUsed is set no further revive is offered, whatever the mode.
    if (RewardedReviveUsed || !canShowAd) return false;
    if (_run->IsMode(GameMode::Challenge)) return true;
    // Outside a challenge the bottle must have landed at least once and reached a checkpoint. One
    // landing with the checkpoint still at x 0 gives false.
    return GameSettings::Instance->ReviveEnabled() && bottle->TotalLanded() > 0 && world->LastCheckpoint.x != 0;
}

void GameManager::LevelRevive() {
    world->ReviveLevel();
    // A challenge goes on from its spawn point, so it needs no checkpoint. This matches
    // NeedRevive, which asks for none there.
    PlaceRevivedBottle(_run->IsMode(GameMode::Challenge) ? world->SpawnPoint() : world->LastCheckpoint);
    ResumePlay();
    _ui->Update5And10Position();
}

void GameManager::TowerJumpRevive() {
    PlaceRevivedBottle(world->LastCheckpoint);
    ResumePlay();
}

void GameManager::EndlessRevive() {
    bottle->CanJump = true;
    PlaceRevivedBottle(world->LastCheckpoint);
    bottle->Effects().PlayEndlessReviveVFX();
    bottle->Effects().PlayEndlessReviveSound();
    _run->EndlessReviveAction.Raise();
    ResumePlay();
}

void GameManager::PlaceRevivedBottle(Vec3 position) {
    _run->TouchedGround = false;
    _run->Playing = true;
    bottle->ReviveAtPosition(position);
    // The leap to the checkpoint would otherwise count as travel in CameraFollow and shift the
    // parallax backdrop.
    AlignCamera();
    _ui->HideReviveScreen();
    _ui->SetupUI();
    _ui->HideTitle();
}

void GameManager::ResumePlay() {
    bottle->Effects().ResetEffects();
    // Passes through GamePlay_Enter again, where RewardedReviveUsed decides whether this counts as
    // a new start.
    _states.ChangeState(State::GamePlay);
}

int GameManager::GemsReward() const {
    if (_run->IsMode(GameMode::TowerJump)) return TowerJumpGems(_run->TowerJumpStars);
    // Endless is paid by this rule too, from the progress level of the current world.
    if (!_run->IsMode(GameMode::Challenge)) return LevelGems(world->CurrentWorldProgressLevel());
    return _currentChallengeData ? _challengeResults->Gems(*_currentChallengeData) : 0;
}

void GameManager::SetBestResultForChallenge(float time, int jumps) {
    // Has to come before GemsReward, which relies on the earlier best that RecordWin keeps.
    // Without a challenge nothing is recorded.
    if (_currentChallengeData) _run->NewRecord = _challengeResults->RecordWin(*_currentChallengeData, {time, jumps});
}

void GameManager::IncreaseLevel() {
    world->SetCurrentWorldProgressLevel(SaturatingAdd(world->CurrentWorldProgressLevel(), 1));
}

void GameManager::DecreaseLevel() {
    // The level stops at 0, so a call on the first level changes nothing.
    if (const int level = world->CurrentWorldProgressLevel(); level > 0) world->SetCurrentWorldProgressLevel(level - 1);
}

// Takes no level number: it finishes the level in play through gamePlay.
void GameManager::SetLevel() {
    gamePlay->FinishLevel();
}

int GameManager::GetCurrentTowerJumpLevelIndex() const {
    // Tower levels count from 1, so an index of 0 gives 1 and an index of 3 stays 3.
    return std::max(1, _run->TowerJumpLevelIndex);
}

bool GameManager::IsOutsideUnlocked() const {
    const int progress = _gameDataService->PlayerProgressService().GetWorldProgress(WorldType::House);
    // Progress counts from 0, so an unlock level of 10 is reached at a progress of 9.
    return progress >= GameSettings::Instance->OutsideUnlockLevel() - 1;
}

void GameManager::ResetTries() {
    _attempts = 0;
    TryAgainClickedCount = 0;
}

void GameManager::SetSessionGamesPlayed(int count) {
    _sessionGamesPlayed = count;
    IPlayerProgressService& progress = _gameDataService->PlayerProgressService();
    // The stored total goes up by one whatever count is passed, so this should be called once for
    // each finished game.
    progress.SetGamesPlayed(SaturatingAdd(progress.GamesPlayed(), 1));
}

void GameManager::EnableRateUsTimer() {
    _storeReview->EnableTimer();
}

void GameManager::RequestStoreReview() {
    _storeReview->RequestIfDue();
}

void GameManager::PlayLoudspeaker() {
    // An empty list leaves the flag alone. Otherwise the exchange switches it off, and calls in
    // the next 10 seconds are dropped until the timer below sets it again.
    if (loudspeakerSounds.empty() || !std::exchange(_loudspeakersEnabled, false)) return;
    Audio::Play(Random::Cosmetic().Pick(loudspeakerSounds));
    After(kLoudspeakerPause, [this] { _loudspeakersEnabled = true; });
}

void GameManager::InvokeAfterAnim(Ref<Animator> animator, std::string state, Action action) {
    Start(InvokeAfterAnimRoutine(animator, std::move(state), std::move(action)));
}

// The routine goes on after its caller has returned, so it takes its arguments by value instead of
// by reference.
Task GameManager::InvokeAfterAnimRoutine(Ref<Animator> animator, std::string state, Action action) {
    animator->Play(state);
    // Gives the animator until the end of the frame to enter the state, so that the length read
    // next belongs to it and not to the state before.
    co_await EndOfFrame();
    // The animator may be gone after the wait, so it is checked again. The action then follows
    // after zero seconds instead of being lost.
    co_await Seconds(animator ? animator->CurrentStateLength() : 0);
    if (action) action();
}

}  // namespace game
