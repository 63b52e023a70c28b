#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/data/game_enums.h"
#include "game/play/bottle/bottle_trigger.h"

namespace game {

class BottleControl;
class IMilestoneService;
class RunContext;
struct EndlessMilestoneSettings;

// The space just above a milestone's platform.
class MilestoneLandingTrigger : public BottleTrigger {
public:
    Event<> OnTriggered;

private:
    void OnBottleEnter() override { OnTriggered.Raise(); }
};

// The platform of a milestone room, and the reward that waits above it.
class EndlessMilestone : public Component {
public:
    static void Describe(Fields<EndlessMilestone>& fields);
    void Construct(BottleControl& bottle, IMilestoneService& milestones, EndlessMilestoneSettings& settings,
                   RunContext& run);

    void Init(int milestoneNumber);
    void OnRewardTriggered();  // sends the reward flying into the bottle, once
    void MarkConsumed() { _isConsumed = true; }

    int MilestoneNumber() const { return _milestoneNumber; }
    EMilestoneRewardType RewardType() const { return _rewardType; }
    bool IsConfigurableReward() const;  // this is the one that may give a life
    int LivesAtCheck() const { return _livesAtCheck; }
    float GetDistanceToBottle() const;  // along x; negative once the bottle is past

private:
    void ChoosePlatform();
    void SetRewardType(EMilestoneRewardType type);
    void OnLandingTriggered();
    Task DecideReward();
    Task FlyRewardToBottle();

    Ref<MilestoneLandingTrigger> _landingTrigger;
    Ref<SceneObject> _vfxSpawnPoint;
    Template _vfxTemplate;
    Ref<SceneObject> _rewardObject;
    Ref<SceneObject> _gemModel;
    Ref<SceneObject> _lifeModel;
    std::vector<Ref<SceneObject>> platformVariants;

    Ref<BottleControl> _bottleControl;
    IMilestoneService* _milestoneService = nullptr;
    EndlessMilestoneSettings* _milestoneSettings = nullptr;
    RunContext* _run = nullptr;

    Ref<SceneObject> _currentPlatform;
    EMilestoneRewardType _rewardType = EMilestoneRewardType::Gems;
    int _milestoneNumber = 0;
    int _livesAtCheck = 0;
    bool _isConsumed = false;
    bool _isRewardCollected = false;
    bool _hasSpawnedMilestoneVfx = false;
};

}  // namespace game
