/*
 * Gives callers the modes' progress flags without showing them the record behind. SubService is a
 * private base, so its data access and save request stay inside the class, while its inherited
 * constructors are what the owner uses to supply both.
 */
#pragma once

#include "game/data/game_data_dto.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/sub_service.h"

namespace game {

// Keeps the modes' unlocks and first-time flags in the saved record.
class GameModesService final : public IGameModesService, private SubService {
public:
    using SubService::SubService;

    bool IsModeUnlocked(GameMode mode) const override;
    void UnlockGameMod(GameMode mode) override;

    bool IsModePlayed(GameMode mode) const override;
    // Requests no save, unlike SetModeUnlockShown and SetFirstTime.
    void SetModePlayed(GameMode mode) override;
    bool IsModeUnlockShown(GameMode mode) const override;
    void SetModeUnlockShown(GameMode mode) override;
    bool IsModeDisableNotification(GameMode mode) const override;
    void SetModeDisableNotification(GameMode mode) override;
    bool IsFirstTime(GameMode mode) const override;
    void SetFirstTime(GameMode mode) override;

    // This flag and the next are single values, not kept per mode, and their setters request no
    // save.
    bool NewGameModeUnlocked() const override { return Data().NewGameModeUnlocked; }
    void SetNewGameModeUnlocked(bool unlocked) override { Data().NewGameModeUnlocked = unlocked; }
    bool IsMainGameModeShown() const override { return Data().IsMainGameModeShown; }
    void SetIsMainGameModeShown(bool shown) override { Data().IsMainGameModeShown = shown; }
};

}  // namespace game
