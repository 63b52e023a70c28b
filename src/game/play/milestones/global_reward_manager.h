/*
 * Keeps a running index of endless milestones and turns it into gem amounts through
 * CalculateMilestoneRewardGems. It only returns the amount; adding the gems to the player's
 * progress is left to the caller.
 */
#pragma once

#include "game/play/milestones/milestone_service.h"

namespace game {

// Hands out the gems of one milestone after another, by its own count.
class IGlobalRewardManager {
public:
    virtual ~IGlobalRewardManager() = default;
    virtual void ResetEndlessMilestones() = 0;
    virtual int ClaimNextEndlessMilestoneReward() = 0;
};

class GlobalRewardManager final : public IGlobalRewardManager {
public:
    explicit GlobalRewardManager(const RewardSettingsAsset& rewardSettings) : _rewardSettings(rewardSettings) {}

    void ResetEndlessMilestones() override { _endlessMilestoneIndex = 1; }
    // The post-increment uses the current index and then moves on, so after a reset the first
    // claim is worked out for 1 and the second for 2.
    int ClaimNextEndlessMilestoneReward() override { return CalculateEndlessMilestoneReward(_endlessMilestoneIndex++); }
    int CalculateEndlessMilestoneReward(int index) const {
        return CalculateMilestoneRewardGems(_rewardSettings, index);
    }

private:
    const RewardSettingsAsset& _rewardSettings;
    int _endlessMilestoneIndex = 1;
};

}  // namespace game
