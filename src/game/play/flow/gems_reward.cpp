/*
 * Works out gem payouts from fixed steps and judges whether a repeated challenge win beats the
 * stored best.
 */
#include "game/play/flow/gems_reward.h"

#include "game/play/flow/run_context.h"

namespace game {

int LevelGems(int worldProgress) {
    if (worldProgress < 5) return 25;
    if (worldProgress < 30) return 50;
    return worldProgress < 60 ? 75 : 100;
}

int TowerJumpGems(int stars) {
    // One star pays 55, two 65, three 75; any other count pays 50.
    return stars >= 1 && stars <= 3 ? 45 + 10 * stars : 50;
}

std::optional<bool> IsRepeatedWinARecord(ChallengeType type, ChallengeResult before, ChallengeResult after) {
    const bool timed = LimitsTime(type);
    const bool counted = LimitsJumps(type);
    const bool repeated =
        (timed && after.time > 0 && before.time != 0) || (counted && after.jumps > 0 && before.jumps != 0);
    if (!repeated) return std::nullopt;
    // A tie is no record: with both limits, 28 s after 30 s but 10 jumps again gives false.
    return (!timed || after.time < before.time) && (!counted || after.jumps < before.jumps);
}

}  // namespace game
