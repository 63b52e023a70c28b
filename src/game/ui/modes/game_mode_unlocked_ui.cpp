/*
 * Runs the popup for a newly opened mode. OnShowBegin starts the maybe-later delay, then the
 * caller's Setup picks the pictures and unlocks the mode. The play button prepares the first tower
 * jump level, while maybe later and back share one handler that sets a flag for the main menu and
 * goes on with the base class flow.
 */
#include "game/ui/modes/game_mode_unlocked_ui.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/play/flow/game_manager.h"

namespace game {

static const Registered<GameModeUnlockedUI> registered;

void GameModeUnlockedUI::Describe(Fields<GameModeUnlockedUI>& fields) {
    using UI = GameModeUnlockedUI;
    // The strings are the names in the data and may differ from the members: gameModeMaybeLaterBtn
    // fills maybeLaterBtn.
    fields.Base<WindowUI>()
        .Add("playNowGameModeBtn", &UI::playNowGameModeBtn)
        .Add("gameModeMaybeLaterBtn", &UI::maybeLaterBtn)
        .Add("backGameModeBtn", &UI::backGameModeBtn)
        .Add("uniqueBottles", &UI::uniqueBottles)
        .Add("endlessImage", &UI::endlessImage)
        .Add("towerJumpImage", &UI::towerJumpImage)
        .Add("firstTowerJumpData", &UI::firstTowerJumpData);
}

void GameModeUnlockedUI::Construct(GameManager& gameManager, IGameDataService& gameData, RunContext& run) {
    _gameManager = gameManager;
    _gameDataService = &gameData;
    _run = &run;
}

void GameModeUnlockedUI::OnAwake() {
    playNowGameModeBtn->OnClick.Subscribe(this, &GameModeUnlockedUI::OnPlayGameModeBtnClicked);
    maybeLaterBtn->OnClick.Subscribe(this, &GameModeUnlockedUI::OnMaybeLaterBtnClicked);
    backGameModeBtn->OnClick.Subscribe(this, &GameModeUnlockedUI::OnMaybeLaterBtnClicked);
}

void GameModeUnlockedUI::OnShowBegin() {
    UnlockScreen::OnShowBegin();
    StartMaybeLaterDelay();
}

void GameModeUnlockedUI::Setup(bool endless) {
    // Each object is set on or off for either mode, so a later call with the other value leaves
    // nothing from the earlier one.
    towerJumpImage->SetActive(!endless);
    uniqueBottles[0]->SetActive(!endless);
    endlessImage->SetActive(endless);
    uniqueBottles[1]->SetActive(endless);
    _gameDataService->GameModesService().UnlockGameMod(endless ? GameMode::Endless : GameMode::TowerJump);
}

void GameModeUnlockedUI::OnPlayGameModeBtnClicked() {
    if (IsPutOff()) return;
    // Set before the scene is prepared, so that the preparation already runs with the flag in
    // place.
    _run->StartFromTowerJumpPopUp = true;
    _gameManager->PrepareSceneForTowerJump(*firstTowerJumpData, 1);
    _gameDataService->GameModesService().SetModeDisableNotification(GameMode::TowerJump);
}

// The flag comes first, for the main menu reads it as soon as the flow has gone on.
void GameModeUnlockedUI::OnMaybeLaterBtnClicked() {
    _gameDataService->GameModesService().SetNewGameModeUnlocked(true);
    UnlockScreen::OnMaybeLaterBtnClicked();
}

}  // namespace game
