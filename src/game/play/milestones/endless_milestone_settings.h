#pragma once

#include "engine/scene/asset_node.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/prelude.h"

namespace game {

// The one milestone that gives a life in place of gems to a player who is short of lives.
struct MilestoneExtraLivesSettings {
    static void Describe(Fields<MilestoneExtraLivesSettings>& fields);

    int MilestoneNumber = 1;
    float CheckDistance = 10;  // metres before the platform at which the reward is decided
    int LivesCondition = 1;    // at most this many lives
    int LivesReward = 1;
};

// The reward's flight into the bottle.
struct MilestoneRewardAnimationSettings {
    static void Describe(Fields<MilestoneRewardAnimationSettings>& fields);

    float MaxDistance = 1.75f;        // metres that take the full duration
    float MaxDuration = 0.3f;         // seconds
    float DistanceThreshold = 0.25f;  // this close counts as arrived
};

struct EndlessMilestoneSettings {
    static void Describe(Fields<EndlessMilestoneSettings>& fields);
    void Validate(const AssetNode& node) const;

    float DefaultMilestoneIntervalMeters = 50;
    Template MilestoneRoomTemplate;
    MilestoneExtraLivesSettings ExtraLivesSettings;
    MilestoneRewardAnimationSettings RewardAnimationSettings;
};

}  // namespace game
