/*
 * Declares the milestone state that spawning, landing and payment share, and the formula for a
 * milestone's gems. Callers work through the interface: they feed in the distance, claim the spawn
 * once, register the landing, and then consume the popup and advance. EndlessMilestoneService
 * keeps this cycle in three flags, one next distance and a reference to the platform last landed
 * on.
 */
#pragma once

#include <optional>

#include "game/data/prelude.h"
#include "game/play/milestones/milestone_reward.h"

namespace game {

class EndlessMilestone;
struct EndlessMilestoneSettings;
struct RewardSettingsAsset;

// The gems of the nth milestone of a run, counted from 1.
int CalculateMilestoneRewardGems(const RewardSettingsAsset& settings, int milestoneNumber);

// The cycle of a milestone: pending once its distance is reached, then spawned, landed on, and consumed.
class IMilestoneService {
public:
    virtual ~IMilestoneService() = default;

    virtual float NextMilestoneDistance() const = 0;
    virtual bool IsMilestonePending() const = 0;
    virtual bool IsMilestoneLanded() const = 0;
    // Still set after the popup is consumed; a reset clears it, and the next registered landing
    // replaces it.
    virtual Ref<EndlessMilestone> LandedMilestone() const = 0;
    virtual int SpawnedMilestoneNumber() const = 0;
    // The service only stores this number and sets it back to 0 on reset; the caller does the
    // counting.
    virtual void SetSpawnedMilestoneNumber(int number) = 0;

    // Drops all progress of the cycle and takes the first distance as given, so it belongs at the
    // start of a run.
    virtual void ResetMilestones(float firstMilestoneDistance) = 0;
    virtual void UpdateDistance(float distance) = 0;
    // The milestone's distance, when one is both pending and landed on; it is then used up.
    virtual std::optional<float> TryConsumeMilestonePopup() = 0;
    // Adds to the distance of the milestone just consumed, not to the bottle's position: from 50
    // with an interval of 50 the next is at 100, even if the bottle is already at 60.
    virtual void AdvanceMilestone(float interval) = 0;
    // True once for each pending milestone.
    virtual bool TryConsumeMilestoneSpawn() = 0;
    virtual void RegisterMilestoneLanding(EndlessMilestone& milestone) = 0;
    // Zero gems when no milestone has been landed on since the reset.
    virtual MilestoneReward GetLandedMilestoneReward() const = 0;
    // Clears only the landed flag; the pending milestone and its spawn stay as they are.
    virtual void RegisterGroundLanding() = 0;
};

class EndlessMilestoneService final : public IMilestoneService {
public:
    EndlessMilestoneService(const EndlessMilestoneSettings& settings, const RewardSettingsAsset& rewardSettings);

    float NextMilestoneDistance() const override { return _nextMilestoneDistance; }
    bool IsMilestonePending() const override { return _pendingMilestone; }
    bool IsMilestoneLanded() const override { return _milestoneLanded; }
    Ref<EndlessMilestone> LandedMilestone() const override { return _landedMilestone; }
    int SpawnedMilestoneNumber() const override { return _spawnedMilestoneNumber; }
    void SetSpawnedMilestoneNumber(int number) override { _spawnedMilestoneNumber = number; }

    void ResetMilestones(float firstMilestoneDistance) override;
    void UpdateDistance(float distance) override;
    std::optional<float> TryConsumeMilestonePopup() override;
    void AdvanceMilestone(float interval) override { _nextMilestoneDistance += interval; }
    bool TryConsumeMilestoneSpawn() override;
    void RegisterMilestoneLanding(EndlessMilestone& milestone) override;
    MilestoneReward GetLandedMilestoneReward() const override;
    void RegisterGroundLanding() override { _milestoneLanded = false; }

private:
    // Both assets are held by reference and must outlive the service.
    const EndlessMilestoneSettings& _settings;
    const RewardSettingsAsset& _rewardSettings;
    float _nextMilestoneDistance;
    Ref<EndlessMilestone> _landedMilestone;
    int _spawnedMilestoneNumber = 0;
    bool _pendingMilestone = false;
    // Keeps a pending milestone from being spawned twice; consuming the popup or a reset clears
    // it.
    bool _milestoneSpawned = false;
    bool _milestoneLanded = false;
};

}  // namespace game
