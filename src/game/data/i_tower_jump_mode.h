#pragma once

#include <map>

namespace game {

// The saved state of tower jump. A setter requests a save only where it says so.
class ITowerJumpMode {
public:
    virtual ~ITowerJumpMode() = default;

    // The best stars of a level; 0 when it has no result.
    virtual int GetTowerJumpLevelResult(int levelIndex) const = 0;
    // Keeps the better result, and saves.
    virtual void SetTowerJumpResult(int levelIndex, int stars) = 0;
    virtual const std::map<int, int>& TowerJumpLevelResults() const = 0;
    virtual void SetTowerJumpLevelResults(std::map<int, int> results) = 0;  // saves

    virtual bool TowerJumpTutorialPassed() const = 0;
    virtual void SetTowerJumpTutorialPassed(bool passed) = 0;
    virtual bool TowerJumpSecondTutorialPassed() const = 0;
    virtual void SetTowerJumpSecondTutorialPassed(bool passed) = 0;
    virtual bool TowerJumpRewardClaimed() const = 0;
    virtual void SetTowerJumpRewardClaimed(bool claimed) = 0;
};

}  // namespace game
