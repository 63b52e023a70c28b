/*
 * Keeps the best star count of each level: after 3 stars, a result of 1 leaves 3, and a first
 * result is stored as given.
 */
#include "game/data/tower_jump_mode.h"

#include <algorithm>

#include "game/data/lists.h"

namespace game {

int TowerJumpMode::GetTowerJumpLevelResult(int levelIndex) const {
    return ValueOrDefault(TowerJumpLevelResults(), levelIndex);
}

void TowerJumpMode::SetTowerJumpResult(int levelIndex, int stars) {
    int& best = Data().TowerJumpLevelResults.try_emplace(levelIndex, stars).first->second;
    Save(best, std::max(best, stars));
}

}  // namespace game
