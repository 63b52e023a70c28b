/*
 * Connects the bottle's movement to the milestone service and pays out what the service reports.
 * Distance events make a milestone pending, and a safe landing off the ground tries to consume it.
 * A successful try credits the reward, moves the next milestone on, shows the popup and starts the
 * reward's flight, in that order.
 */
#include "game/play/milestones/milestone_rewards.h"

#include "game/data/i_analytics_controller.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/milestones/endless_milestone.h"
#include "game/play/milestones/endless_milestone_settings.h"
#include "game/play/milestones/milestone_service.h"
#include "game/play/play_ui.h"

namespace game {

MilestoneRewards::MilestoneRewards(IMilestoneService& milestones, const EndlessMilestoneSettings& settings,
                                   RunContext& run, IGameDataService& gameData, BottleControl& bottle, IPlayUI& ui)
    : _milestoneService(milestones),
      _settings(settings),
      _run(run),
      _gameDataService(gameData),
      _bottle(bottle),
      _ui(ui) {
    bottle.OnDistance.Subscribe(this, &MilestoneRewards::OnDistance);
    bottle.OnSafeLand.Subscribe(this, &MilestoneRewards::OnSafeLand);
}

void MilestoneRewards::SetupMilestone() {
    _milestoneService.ResetMilestones(Interval());
}

float MilestoneRewards::Interval() const {
    // Asked for again at each reset and each payout, so a changed remote value applies from the
    // next milestone distance that is set.
    return IAnalyticsController::TryGetFloat("endless_milestone_interval", _settings.DefaultMilestoneIntervalMeters);
}

void MilestoneRewards::OnDistance(float distance) {
    if (_run.IsMode(GameMode::Endless)) _milestoneService.UpdateDistance(distance);
}

void MilestoneRewards::OnSafeLand() {
    if (!_run.IsMode(GameMode::Endless)) return;
    // A landing on the ground withdraws an earlier platform landing but leaves the milestone
    // pending, so the player can still land on it later.
    if (_bottle->LandedOnGround())
        _milestoneService.RegisterGroundLanding();
    else
        TryShowMilestonePopup();
}

void MilestoneRewards::TryShowMilestonePopup() {
    // Consuming clears the pending and landed flags, so a second safe landing on the same platform
    // finds nothing to pay.
    const std::optional<float> distance = _milestoneService.TryConsumeMilestonePopup();
    if (!distance) return;
    const MilestoneReward reward = _milestoneService.GetLandedMilestoneReward();
    CollectMilestoneReward(reward);
    // Advancing comes after the distance has been copied out, so the popup shows the milestone
    // just reached and not the next one.
    _milestoneService.AdvanceMilestone(Interval());
    _ui.ShowMilestonePopup(*distance, reward);

    const Ref<EndlessMilestone> milestone = _milestoneService.LandedMilestone();
    // Without a landed milestone object the reward above was the default of zero gems, and there
    // is nothing to fly or report.
    if (!milestone) return;
    milestone->OnRewardTriggered();
    if (milestone->IsConfigurableReward() && IAnalyticsController::Instance)
        IAnalyticsController::Instance->OnEndlessMilestoneRewardEvent(reward.RewardType, milestone->LivesAtCheck());
}

void MilestoneRewards::CollectMilestoneReward(MilestoneReward reward) {
    // Lives go to the current run, while gems go to the player's progress.
    if (reward.RewardType == EMilestoneRewardType::Lives)
        _run.AddEndlessLives(reward.Amount);
    else
        _gameDataService.PlayerProgressService().AddGems(reward.Amount);
}

}  // namespace game
