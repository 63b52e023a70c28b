/*
 * Pairs a kind of reward with its amount; the default is zero gems.
 */
#pragma once

#include "game/data/game_enums.h"

namespace game {

struct MilestoneReward {
    EMilestoneRewardType RewardType = EMilestoneRewardType::Gems;
    int Amount = 0;

    bool operator==(const MilestoneReward&) const = default;
};

}  // namespace game
