/*
 * Holds the state of the current milestone and works out what landing on it is worth.
 * UpdateDistance sets the pending flag, which allows one spawn; RegisterMilestoneLanding adds the
 * landed flag, and only both together let the popup be consumed. The caller must then call
 * AdvanceMilestone, because consuming leaves the distance as it was and the next update would make
 * the same milestone pending again.
 */
#include "game/play/milestones/milestone_service.h"

#include "game/data/reward_settings.h"
#include "game/play/milestones/endless_milestone.h"
#include "game/play/milestones/endless_milestone_settings.h"

namespace game {

int CalculateMilestoneRewardGems(const RewardSettingsAsset& settings, int milestoneNumber) {
    // From the cap index on, the amount is fixed. Below it, growth is linear: with a base of 5 and
    // a step of 2, milestone 1 gives 5 and milestone 3 gives 5 + 2 * 2 = 9.
    if (milestoneNumber >= settings.EndlessMilestoneRewardCapMilestoneIndex)
        return settings.EndlessMilestoneRewardCapValue;
    return settings.EndlessMilestoneBaseReward +
           settings.EndlessMilestoneRewardStepPerMilestone * (milestoneNumber - 1);
}

EndlessMilestoneService::EndlessMilestoneService(const EndlessMilestoneSettings& settings,
                                                 const RewardSettingsAsset& rewardSettings)
    : _settings(settings),
      _rewardSettings(rewardSettings),
      _nextMilestoneDistance(settings.DefaultMilestoneIntervalMeters) {}

void EndlessMilestoneService::ResetMilestones(float firstMilestoneDistance) {
    _landedMilestone = nullptr;
    _nextMilestoneDistance = firstMilestoneDistance;
    _pendingMilestone = _milestoneSpawned = _milestoneLanded = false;
    _spawnedMilestoneNumber = 0;
}

void EndlessMilestoneService::UpdateDistance(float distance) {
    // The flag is only set here, never cleared, so a milestone stays pending however far the
    // bottle goes on.
    if (distance >= _nextMilestoneDistance) _pendingMilestone = true;
}

std::optional<float> EndlessMilestoneService::TryConsumeMilestonePopup() {
    if (!_pendingMilestone || !_milestoneLanded) return std::nullopt;
    _pendingMilestone = _milestoneSpawned = _milestoneLanded = false;
    // The reference is kept after the flags are cleared, since the reward and the platform are
    // still read from it once this returns.
    if (_landedMilestone) _landedMilestone->MarkConsumed();
    return _nextMilestoneDistance;
}

bool EndlessMilestoneService::TryConsumeMilestoneSpawn() {
    // The exchange runs only while a milestone is pending, so asking too early does not use up the
    // spawn.
    return _pendingMilestone && !std::exchange(_milestoneSpawned, true);
}

void EndlessMilestoneService::RegisterMilestoneLanding(EndlessMilestone& milestone) {
    _landedMilestone = milestone;
    _milestoneLanded = true;
}

MilestoneReward EndlessMilestoneService::GetLandedMilestoneReward() const {
    if (!_landedMilestone) return {};
    if (_landedMilestone->RewardType() == EMilestoneRewardType::Lives)
        return {EMilestoneRewardType::Lives, _settings.ExtraLivesSettings.LivesReward};
    // The gems follow the number of the platform landed on, not the distance travelled.
    return {EMilestoneRewardType::Gems,
            CalculateMilestoneRewardGems(_rewardSettings, _landedMilestone->MilestoneNumber())};
}

}  // namespace game
