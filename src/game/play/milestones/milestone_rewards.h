#pragma once

#include "game/data/prelude.h"
#include "game/play/milestones/milestone_reward.h"

namespace game {

class BottleControl;
class IGameDataService;
class IMilestoneService;
class IPlayUI;
class RunContext;
struct EndlessMilestoneSettings;

// Watches the bottle in the endless run, and pays a milestone when the bottle has landed safely on it.
class MilestoneRewards : public Owner {
public:
    MilestoneRewards(IMilestoneService& milestones, const EndlessMilestoneSettings& settings, RunContext& run,
                     IGameDataService& gameData, BottleControl& bottle, IPlayUI& ui);

    void SetupMilestone();  // for a new run
    void TryShowMilestonePopup();
    void CollectMilestoneReward(MilestoneReward reward);

private:
    float Interval() const;
    void OnDistance(float distance);
    void OnSafeLand();

    IMilestoneService& _milestoneService;
    const EndlessMilestoneSettings& _settings;
    RunContext& _run;
    IGameDataService& _gameDataService;
    Ref<BottleControl> _bottle;
    IPlayUI& _ui;
};

}  // namespace game
