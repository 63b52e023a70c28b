/*
 * Gives access to the tower jump part of the saved record. Star results go through Save, while the
 * three flags are only assigned, so changing a flag does not by itself ask for a save.
 */
#pragma once

#include "game/data/game_data_dto.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/data/sub_service.h"

namespace game {

// Keeps tower jump's stars and flags in the saved record.
class TowerJumpMode final : public ITowerJumpMode, private SubService {
public:
    using SubService::SubService;

    int GetTowerJumpLevelResult(int levelIndex) const override;
    void SetTowerJumpResult(int levelIndex, int stars) override;
    const std::map<int, int>& TowerJumpLevelResults() const override { return Data().TowerJumpLevelResults; }
    // Replaces the whole map: levels missing from the new one are lost, and lower results
    // overwrite better ones, which SetTowerJumpResult would not allow.
    void SetTowerJumpLevelResults(std::map<int, int> results) override {
        Save(Data().TowerJumpLevelResults, std::move(results));
    }

    bool TowerJumpTutorialPassed() const override { return Data().TowerJumpTutorialPassed; }
    void SetTowerJumpTutorialPassed(bool passed) override { Data().TowerJumpTutorialPassed = passed; }
    bool TowerJumpSecondTutorialPassed() const override { return Data().TowerJumpSecondTutorialPassed; }
    void SetTowerJumpSecondTutorialPassed(bool passed) override { Data().TowerJumpSecondTutorialPassed = passed; }
    bool TowerJumpRewardClaimed() const override { return Data().TowerJumpRewardClaimed; }
    void SetTowerJumpRewardClaimed(bool claimed) override { Data().TowerJumpRewardClaimed = claimed; }
};

}  // namespace game
