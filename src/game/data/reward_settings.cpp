/*
 * Describes the reward settings to the engine by pairing field names with members, and multiplies
 * rewards. The two asset types are registered, while RewardMultiplierData is described as the
 * element type of the list in RewardMultiplierSettings.
 */
#include "game/data/reward_settings.h"

#include "engine/scene/registry.h"

namespace game {

// Its constructor does the work during static initialization; nothing else here refers to the
// object.
static const Registered<RewardSettingsAsset, RewardMultiplierSettings> registered;

void RewardSettingsAsset::Describe(Fields<RewardSettingsAsset>& fields) {
    fields.Add("EndlessDistanceReward", &RewardSettingsAsset::EndlessDistanceReward)
        .Add("EndlessMilestoneBaseReward", &RewardSettingsAsset::EndlessMilestoneBaseReward)
        .Add("EndlessMilestoneRewardStepPerMilestone", &RewardSettingsAsset::EndlessMilestoneRewardStepPerMilestone)
        .Add("EndlessMilestoneRewardCapMilestoneIndex", &RewardSettingsAsset::EndlessMilestoneRewardCapMilestoneIndex)
        .Add("EndlessMilestoneRewardCapValue", &RewardSettingsAsset::EndlessMilestoneRewardCapValue);
}

void RewardMultiplierData::Describe(Fields<RewardMultiplierData>& fields) {
    fields.Add("rewardType", &RewardMultiplierData::rewardType)
        .Add("btnLabel", &RewardMultiplierData::btnLabel)
        .Add("btnColor", &RewardMultiplierData::btnColor)
        .Add("btnBackColor", &RewardMultiplierData::btnBackColor);
}

void RewardMultiplierSettings::Describe(Fields<RewardMultiplierSettings>& fields) {
    fields.Add("rewardMultiplierData", &RewardMultiplierSettings::rewardMultiplierData);
}

// X3 turns a reward of 20 into 60.
int RewardMultilpier::GetMultipliedReward(RewardMultiplierType type, int reward) {
    switch (type) {
        case RewardMultiplierType::X2: return reward * 2;
        case RewardMultiplierType::X3: return reward * 3;
        case RewardMultiplierType::X5: return reward * 5;
    }
    // Reached only by a value outside the cases, which leaves the reward unmultiplied. Without a
    // default label, compilers can warn when a new enumerator lacks a case.
    return reward;
}

}  // namespace game
