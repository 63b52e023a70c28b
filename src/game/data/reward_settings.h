#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

// The gems of the endless run.
struct RewardSettingsAsset {
    static void Describe(Fields<RewardSettingsAsset>& fields);

    int EndlessDistanceReward = 20;
    int EndlessMilestoneBaseReward = 5;  // of the first milestone
    int EndlessMilestoneRewardStepPerMilestone = 1;
    int EndlessMilestoneRewardCapMilestoneIndex = 6;  // the first milestone that pays the cap
    int EndlessMilestoneRewardCapValue = 10;
};

// The look of the button that offers one multiplier.
struct RewardMultiplierData {
    static void Describe(Fields<RewardMultiplierData>& fields);

    RewardMultiplierType rewardType = RewardMultiplierType::X2;
    std::string btnLabel;
    Color btnColor{1, 1, 1, 1};
    Color btnBackColor{1, 1, 1, 1};
};

struct RewardMultiplierSettings {
    static void Describe(Fields<RewardMultiplierSettings>& fields);

    std::vector<RewardMultiplierData> rewardMultiplierData;
};

struct RewardMultilpier {
    static int GetMultipliedReward(RewardMultiplierType type, int reward);
};

}  // namespace game
