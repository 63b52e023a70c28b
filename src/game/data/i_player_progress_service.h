#pragma once

#include <map>

#include "engine/core/event.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

// The player's gems, classic progress and counters. A setter requests a save only where it says so.
class IPlayerProgressService {
public:
    virtual ~IPlayerProgressService() = default;

    Event<int> OnChangeGems;  // the new total

    virtual int Gems() const = 0;
    // Saves, and counts toward tasks and achievements. An amount of 0 or less does nothing.
    virtual void AddGems(int amount) = 0;
    // Saves; false, and no change, when there are too few.
    virtual bool DeductGems(int amount) = 0;
    // Raises the events of AddGems and leaves the balance alone.
    virtual void AddGemsVisually(int amount) = 0;

    // Completed levels per world. Whoever changes the map in place calls SaveProgress.
    virtual std::map<WorldType, int>& CurrentProgress() = 0;
    virtual void SetCurrentProgress(std::map<WorldType, int> progress) = 0;  // saves
    virtual int TotalProgress() const = 0;
    virtual int GetWorldProgress(WorldType world) = 0;
    int GetCurrentLevel(WorldType world) { return GetWorldProgress(world); }

    virtual int LevelCount() const = 0;
    virtual void SetLevelCount(int count) = 0;
    virtual int GamesPlayed() const = 0;
    virtual void SetGamesPlayed(int count) = 0;
    virtual bool ReceivedLevelCompleteReward() const = 0;
    virtual void SetReceivedLevelCompleteReward(bool received) = 0;
    virtual bool OutsideBtnClicked() const = 0;
    virtual void SetOutsideBtnClicked(bool clicked) = 0;
    virtual int PerfectLandingTutorProgress() const = 0;
    virtual void SetPerfectLandingTutorProgress(int stage) = 0;  // saves

    virtual void SaveProgress() = 0;
};

}  // namespace game
