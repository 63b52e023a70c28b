/*
 * Sets up the HUD for the current mode and runs a challenge's clock and jump count. Showing it
 * lays out the panels and zeroes the tallies; after that, events from the run display start or
 * stop the clock and report jumps, while each frame advances the time. The tallies live in the
 * shared run display, not here. Reaching a limit ends the run and asks the UI manager for the
 * result, whereas a win hands the tallies to the game manager.
 */
#include "game/ui/hud/game_play_ui.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/play/bottle/bottle_control.h"
#include "game/progression/challenges/challenges_unlock_service.h"
#include "game/progression/notifications/notification_service.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/run_display.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/hud/level_progress_ui.h"
#include "game/ui/hud/tower_jump_stars.h"

namespace game {

static const Registered<GamePlayUI> registered;

void GamePlayUI::Describe(Fields<GamePlayUI>& fields) {
    fields.Base<WindowUI>()
        .Add("levelProgress", &GamePlayUI::levelProgress)
        .Add("UIToggleObjects", &GamePlayUI::UIToggleObjects)
        .Add("challengesUIObj", &GamePlayUI::challengesUIObj)
        .Add("currentTimeText", &GamePlayUI::currentTimeText)
        .Add("targetTimeText", &GamePlayUI::targetTimeText)
        .Add("jumpsText", &GamePlayUI::jumpsText)
        .Add("challengeIdText", &GamePlayUI::challengeIdText)
        .Add("endlessDistanceText", &GamePlayUI::endlessDistanceText)
        .Add("levelNumber", &GamePlayUI::levelNumber)
        .Add("challengeIcon", &GamePlayUI::challengeIcon)
        .Add("progressBlockObj", &GamePlayUI::progressBlockObj)
        .Add("challengesTimer", &GamePlayUI::challengesTimer)
        .Add("challengesJumps", &GamePlayUI::challengesJumps)
        .Add("endlessDistancePanel", &GamePlayUI::endlessDistancePanel)
        .Add("endlessLivesPanel", &GamePlayUI::endlessLivesPanel)
        .Add("towerJumpStars", &GamePlayUI::towerJumpStars);
}

void GamePlayUI::Construct(GameManager& gameManager, RunContext& run, RunDisplay& display, IGameDataService& gameData,
                           ChallengesUnlockService& challengesUnlock, NotificationService& notifications) {
    _gameManager = gameManager;
    _run = &run;
    _display = &display;
    _gameDataService = &gameData;
    _challengesUnlockService = &challengesUnlock;
    _notificationService = &notifications;
}

void GamePlayUI::OnAwake() {
    Instance = this;
    _display->ToggleChallengeTimerAction.Subscribe(this, &GamePlayUI::ToggleChallengeTimer);
    _display->ChallengeJump.Subscribe(this, &GamePlayUI::UpdateChallengeJumps);
}

void GamePlayUI::OnShowBegin() {
    WindowUI::OnShowBegin();
    levelProgress->LevelStart();
    // Comes before SetupUI, so for an object that both of them switch, the choice made for the
    // mode stands.
    ToggleUI(_run->uiEnabled);
    SetupUI();
}

void GamePlayUI::OnFrame() {
    // The clock runs in whatever mode it was started; only the test of the limit is confined to
    // challenges.
    if (timerEnabled) UpdateChallengeTimer(Time::Delta());
    if (_run->IsMode(GameMode::Endless)) UpdateEndlessDistance();
}

void GamePlayUI::ToggleUI(bool isOn) {
    for (const Ref<SceneObject>& object : UIToggleObjects) object->SetActive(isOn);
}

void GamePlayUI::SetupUI() {
    const bool isEndless = _run->IsMode(GameMode::Endless);
    levelProgress->Object().SetActive(!isEndless);
    progressBlockObj->SetActive(!isEndless);
    endlessDistancePanel->SetActive(isEndless);
    endlessLivesPanel->SetActive(isEndless);
    // Fills the text before the first frame. The bottle must already exist when an endless HUD is
    // set up, as its instance is used unchecked.
    if (isEndless) UpdateEndlessDistance();
    towerJumpStars->Object().SetActive(_run->IsMode(GameMode::TowerJump));
    UpdateTowerJumpStars();
    SetupChallenge();
}

void GamePlayUI::SetupChallenge() {
    const bool isChallenge = _run->IsMode(GameMode::Challenge);
    levelNumber->SetActive(!isChallenge);
    challengeIcon->SetActive(isChallenge);
    challengesUIObj->SetActive(isChallenge);
    challengeIdText->Object().SetActive(isChallenge);
    challengeIdText->SetText(fmt::format("CHALLENGE #{}", _run->ChallengeIndex));
    challengesTimer->SetActive(LimitsTime(_run->ChallengeType));
    challengesJumps->SetActive(LimitsJumps(_run->ChallengeType));

    // Both tallies restart in every mode, so calling SetupUI in the middle of a run loses them.
    // The clock's on/off flag is not touched: a running clock goes on from zero.
    _display->challengeTimer = 0;
    _display->challengeJumps = 0;
    currentTimeText->SetText(FormatChallengeTime(0));
    targetTimeText->SetText(FormatChallengeTime(_run->ChallengeTime));
    ShowChallengeJumps();
}

void GamePlayUI::UpdateTowerJumpStars() {
    towerJumpStars->UpdateStars();
}

void GamePlayUI::UpdateEndlessDistance() {
    endlessDistanceText->SetText(FormatDistance(BottleControl::Instance->TraveledDistance()));
}

void GamePlayUI::ToggleChallengeTimer(bool toggle, bool isWin) {
    // A request to start is ignored unless the run is being played; a request to stop always takes
    // effect.
    timerEnabled = toggle && _run->Playing;
    if (!isWin || !_run->IsMode(GameMode::Challenge)) return;
    // Hands over the result before looking for unlocks, so that the check comes after this win has
    // been reported.
    _gameManager->SetBestResultForChallenge(_display->challengeTimer, _display->challengeJumps);
    _challengesUnlockService->TryUnlockChallenges();
}

void GamePlayUI::UpdateChallengeTimer(float deltaTime) {
    _display->challengeTimer += deltaTime;
    currentTimeText->SetText(FormatChallengeTime(_display->challengeTimer));
    // Reaching the limit is already a failure: with 30 seconds allowed, the first frame that
    // brings the clock to 30 or more ends the run.
    if (_run->IsMode(GameMode::Challenge) && _display->challengeTimer >= _run->ChallengeTime) ChallengeFailed(true);
}

void GamePlayUI::UpdateChallengeJumps() {
    ++_display->challengeJumps;
    // Here the limit itself is still allowed: with 10 jumps, the tenth shows "10 / 10" and the
    // eleventh fails. The failing jump is counted but not drawn, so the text stays at "10 / 10".
    if (_run->IsMode(GameMode::Challenge) && _display->challengeJumps > _run->ChallengeJumps)
        ChallengeFailed(false);
    else
        ShowChallengeJumps();
}

void GamePlayUI::ShowChallengeJumps() {
    jumpsText->SetText(fmt::format("{} / {}", _display->challengeJumps, _run->ChallengeJumps));
}

// The bottle can still be kicked until the result shows, so only the first limit reached counts.
void GamePlayUI::ChallengeFailed(bool isOutOfTime) {
    // Stops the clock before the guard, so it halts even when the run has already ended.
    timerEnabled = false;
    // Reads and clears the flag in one step: the first failure sees true and continues, a later
    // one sees false and leaves, so the failure is reported once per run.
    if (!std::exchange(_run->Playing, false)) return;
    // Set ahead of LevelFinishShow, so the reason is in place before the result is asked for.
    _run->FailReasonTime = isOutOfTime;
    _gameDataService->ChallengeService().ChallengeFailed(_run->ChallengeId);
    _notificationService->RemindOfUnfinishedChallenge();
    UIManager::Instance->LevelFinishShow();
}

}  // namespace game
