#pragma once

#include "engine/core/event.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

// Which modes are unlocked, played and announced. A setter requests a save only where it says so.
class IGameModesService {
public:
    virtual ~IGameModesService() = default;

    Event<GameMode> OnGameModeUnlocked;

    // The start mode always is.
    virtual bool IsModeUnlocked(GameMode mode) const = 0;
    virtual void UnlockGameMod(GameMode mode) = 0;  // the first time, raises the event and saves

    virtual bool IsModePlayed(GameMode mode) const = 0;
    virtual void SetModePlayed(GameMode mode) = 0;
    virtual bool IsModeUnlockShown(GameMode mode) const = 0;
    virtual void SetModeUnlockShown(GameMode mode) = 0;  // saves
    virtual bool IsModeDisableNotification(GameMode mode) const = 0;
    virtual void SetModeDisableNotification(GameMode mode) = 0;
    // True until SetFirstTime has been called for the mode.
    virtual bool IsFirstTime(GameMode mode) const = 0;
    virtual void SetFirstTime(GameMode mode) = 0;  // saves

    virtual bool NewGameModeUnlocked() const = 0;
    virtual void SetNewGameModeUnlocked(bool unlocked) = 0;
    virtual bool IsMainGameModeShown() const = 0;
    virtual void SetIsMainGameModeShown(bool shown) = 0;
};

}  // namespace game
