#include "game/data/tower_jump_mode.h"

#include <algorithm>

namespace game {

int TowerJumpMode::GetTowerJumpLevelResult(int levelIndex) const {
    const auto result = TowerJumpLevelResults().find(levelIndex);
    return result == TowerJumpLevelResults().end() ? 0 : result->second;
}

void TowerJumpMode::SetTowerJumpResult(int levelIndex, int stars) {
    int& best = Data().TowerJumpLevelResults.try_emplace(levelIndex, stars).first->second;
    Save(best, std::max(best, stars));
}

}  // namespace game
