/*
 * Answers questions about a mode by looking it up in lists of the saved record. The setters here
 * add to a list and never remove from it. Some of them then request a save, while SetModePlayed
 * and SetModeDisableNotification leave their change to a later one.
 */
#include "game/data/game_modes_service.h"

#include "game/data/constants.h"
#include "game/data/lists.h"

namespace game {

bool GameModesService::IsModeUnlocked(GameMode mode) const {
    // The start mode counts as unlocked even when the list lacks it.
    return Contains(Data().UnlockedGameMods, mode) || mode == GlobalGameSettings::StartGameMode;
}

void GameModesService::UnlockGameMod(GameMode mode) {
    // A repeated unlock ends here, with no event and no save.
    if (!AddOnce(Data().UnlockedGameMods, mode)) return;
    OnGameModeUnlocked.Raise(mode);
    RequestSave();
}

bool GameModesService::IsModePlayed(GameMode mode) const {
    // Endless also has a flag of its own in the record, and either mark is enough.
    return Contains(Data().ModePlayed, mode) || (mode == GameMode::Endless && Data().EndlessPlayed);
}

void GameModesService::SetModePlayed(GameMode mode) {
    AddOnce(Data().ModePlayed, mode);
}

bool GameModesService::IsModeUnlockShown(GameMode mode) const {
    return Contains(Data().ModeUnlockShown, mode);
}

void GameModesService::SetModeUnlockShown(GameMode mode) {
    if (AddOnce(Data().ModeUnlockShown, mode)) RequestSave();
}

bool GameModesService::IsModeDisableNotification(GameMode mode) const {
    return Contains(Data().ModeDisableNotification, mode);
}

void GameModesService::SetModeDisableNotification(GameMode mode) {
    AddOnce(Data().ModeDisableNotification, mode);
}

// The list holds the modes whose first time is over: with an empty list Normal gives true, and
// after SetFirstTime(Normal) it gives false.
bool GameModesService::IsFirstTime(GameMode mode) const {
    return !Contains(Data().FirstTime, mode);
}

void GameModesService::SetFirstTime(GameMode mode) {
    if (AddOnce(Data().FirstTime, mode)) RequestSave();
}

}  // namespace game
