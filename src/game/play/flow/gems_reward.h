#pragma once

#include <optional>

#include "game/data/game_enums.h"

// What a finished level pays.
namespace game {

// A challenge's best result; 0 means none.
struct ChallengeResult {
    float time = 0;  // seconds
    int jumps = 0;
};

int LevelGems(int worldProgress);
int TowerJumpGems(int stars);
// Whether a repeated win has improved all that its challenge measures; nothing for a first win.
std::optional<bool> IsRepeatedWinARecord(ChallengeType type, ChallengeResult before, ChallengeResult after);

}  // namespace game
