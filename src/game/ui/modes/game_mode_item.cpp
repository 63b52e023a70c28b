/*
 * Drives the tiles of the game mode list. CheckIsUnlocked, which GameModesScreen calls for its
 * tiles on every show, compares the endless record with a distance and either unlocks the tile or
 * writes the distance to reach. A click prepares the mode's scene and returns to the main menu,
 * while the tower jump tile opens its level list instead.
 */
#include "game/ui/modes/game_mode_item.h"

#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/modes/game_modes_screen.h"
#include "platform/preferences.h"

namespace game {

static const Registered<GameModeItem, TowerJumpModeItem> registered;

int TowerJumpUnlockDistance(const platform::IPreferences& preferences) {
    // The 150 is the default handed to the preferences for when the key is not set.
    return preferences.GetInt("tower_jump_unlock_distance", 150);
}

void GameModeItem::Describe(Fields<GameModeItem>& fields) {
    fields.Add("gameModeData", &GameModeItem::gameModeData)
        .Add("unlockDistance", &GameModeItem::unlockDistance)
        .Add("backImage", &GameModeItem::backImage)
        .Add("gameModeImage", &GameModeItem::gameModeImage)
        .Add("unlockLevelText", &GameModeItem::unlockLevelText)
        .Add("lockImage", &GameModeItem::lockImage)
        .Add("unlockedColor", &GameModeItem::unlockedColor)
        .Add("playBtn", &GameModeItem::playBtn);
}

void GameModeItem::Construct(GameManager& gameManager, IGameDataService& gameData,
                             platform::IPreferences& preferences) {
    _gameManager = gameManager;
    _gameDataService = &gameData;
    _preferences = &preferences;
}

void GameModeItem::OnCreate() {
    // The handler is virtual, so a click on a TowerJumpModeItem reaches its override through this
    // one subscription.
    playBtn->OnClick.Subscribe(this, &GameModeItem::OnPlayBtnClicked);
}

void GameModeItem::CheckIsUnlocked() {
    const GameMode mode = gameModeData->gameMode;
    // Read again on each check, in place of the value from the tile's own data.
    if (mode == GameMode::TowerJump) unlockDistance = TowerJumpUnlockDistance(*_preferences);
    const bool isReached = _gameDataService->EndlessMode().EndlessModeRecord() >= static_cast<float>(unlockDistance);
    // Either reason is enough: a record of exactly 150 passes for a distance of 150, and a mode
    // that the service reports as unlocked stays open when the distance is raised past the record.
    if (isReached || _gameDataService->GameModesService().IsModeUnlocked(mode))
        UnlockGameMode();
    else
        unlockLevelText->SetText(fmt::format("REACH {}m TO UNLOCK", unlockDistance));
}

// Nothing here restores the locked look, so repeated calls just set the same state again.
void GameModeItem::UnlockGameMode() {
    gameModeImage->SetEnabled(true);
    unlockLevelText->SetEnabled(false);
    backImage->SetColor(unlockedColor);
    lockImage->SetActive(false);
    playBtn->SetInteractable(true);
    _gameDataService->GameModesService().UnlockGameMod(gameModeData->gameMode);
}

void GameModeItem::OnPlayBtnClicked() {
    _gameManager->PrepareModeScene(gameModeData->gameMode);
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
}

void TowerJumpModeItem::Describe(Fields<TowerJumpModeItem>& fields) {
    fields.Base<GameModeItem>().Add("_gameModesUI", &TowerJumpModeItem::_gameModesUI);
}

void TowerJumpModeItem::OnPlayBtnClicked() {
    _gameModesUI->OpenTowerJumpLevels();
}

}  // namespace game
