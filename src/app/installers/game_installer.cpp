/*
 * Registers GameInstaller, which binds the play services of the game scene. InstallBindings draws
 * on two sources: the objects and assets held in the fields that Describe lists, bound as existing
 * instances, and types that the scope is to make itself. The fields must be filled before
 * InstallBindings runs, because it dereferences each of them. Some services are bound under an
 * interface, so that code asking for them need not name the class behind it.
 */
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/data/bottle_service.h"
#include "game/data/reward_settings.h"
#include "game/debug/debug_options_game_service.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/bottle/endless_life_loss.h"
#include "game/play/camera/camera_control.h"
#include "game/play/flow/challenge_results.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/pause_service.h"
#include "game/play/flow/run_tasks.h"
#include "game/play/flow/store_review_prompt.h"
#include "game/play/milestones/endless_milestone_settings.h"
#include "game/play/milestones/global_reward_manager.h"
#include "game/play/milestones/milestone_interstitial_policy.h"
#include "game/play/milestones/milestone_rewards.h"
#include "game/play/perfect_landing/perfect_landing_coordinator.h"
#include "game/play/world/world_control.h"
#include "game/progression/achievements/achievements_service.h"
#include "game/progression/challenges/challenges_unlock_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/progression/challenges/reward_service.h"
#include "game/progression/tasks/tasks_service.h"

namespace app {

using namespace game;

// Fills the game scene's scope, which is built anew at every load of the scene.
class GameInstaller : public Installer {
public:
    static void Describe(Fields<GameInstaller>& fields);
    void InstallBindings(Scope& scope) override;

private:
    void BindPlay(Scope& scope);
    void BindRewards(Scope& scope);
    void BindPerfectLanding(Scope& scope);
    // Static, as it binds types alone and needs none of the fields below.
    static void BindRunServices(Scope& scope);

    Ref<GameManager> _gameManager;
    Ref<GamePlayControl> _gamePlayControl;
    Ref<WorldControl> _worldControl;
    Ref<CameraControl> _cameraControl;
    Ref<BottleControl> _bottleControl;
    // Settings held as assets, but bound by instance in the same way as the objects above.
    Asset<RewardSettingsAsset> rewardSettings;
    Asset<EndlessMilestoneSettings> endlessMilestoneSettings;
    Asset<PerfectLandingConfig> perfectLandingConfig;
};

// The class has no header, so this object is what links it to the engine's registry.
static const Registered<GameInstaller> registered;

void GameInstaller::Describe(Fields<GameInstaller>& fields) {
    // The first five names leave out the member's underscore, whereas UIInstaller keeps it. They
    // are plain strings: renaming a member does not change them, and a changed string no longer
    // matches what was stored under the old one.
    fields.Add("gameManager", &GameInstaller::_gameManager)
        .Add("gamePlayControl", &GameInstaller::_gamePlayControl)
        .Add("worldControl", &GameInstaller::_worldControl)
        .Add("cameraControl", &GameInstaller::_cameraControl)
        .Add("bottleControl", &GameInstaller::_bottleControl)
        .Add("rewardSettings", &GameInstaller::rewardSettings)
        .Add("endlessMilestoneSettings", &GameInstaller::endlessMilestoneSettings)
        .Add("perfectLandingConfig", &GameInstaller::perfectLandingConfig);
}

void GameInstaller::InstallBindings(Scope& scope) {
    scope.Bind<AchievementsService>();
    scope.Bind<BottleService>();
    // AtOnce marks a binding to be created without waiting until something asks for it; in this
    // installer only the pause service and PerfectLandingCoordinator have it.
    scope.Bind<IPauseService, TimeScalePauseService>().AtOnce();
    BindPlay(scope);
    BindRunServices(scope);
    BindRewards(scope);
    BindPerfectLanding(scope);
    scope.Bind<LivesService>();
    scope.Bind<TasksService>();
    scope.Bind<ChallengesUnlockService>();
    scope.Bind<DebugOptionsGameService>();
}

void GameInstaller::BindPlay(Scope& scope) {
    // All five references must be set by this point, since each is dereferenced to bind the object
    // it refers to.
    scope.BindInstance(*_gameManager);
    scope.BindInstance(*_gamePlayControl);
    scope.BindInstance(*_worldControl);
    scope.BindInstance(*_cameraControl);
    scope.BindInstance(*_bottleControl);
}

void GameInstaller::BindRunServices(Scope& scope) {
    scope.Bind<LevelProgressControl>();
    scope.Bind<RunTasks>();
    scope.Bind<ChallengeResults>();
    scope.Bind<StoreReviewPrompt>();
    scope.Bind<EndlessLifeLoss>();
    scope.Bind<MilestoneRewards>();
}

void GameInstaller::BindRewards(Scope& scope) {
    // Bound without AlsoAs, so callers ask for IRewardService and not for RewardService.
    scope.Bind<IRewardService, RewardService>();
    scope.BindInstance(*rewardSettings);
    scope.BindInstance(*endlessMilestoneSettings);
    scope.Bind<IGlobalRewardManager, GlobalRewardManager>();
    scope.Bind<IMilestoneService, EndlessMilestoneService>();
    scope.Bind<IEndlessMilestoneInterstitialPolicy, EndlessMilestoneInterstitialPolicy>();
}

void GameInstaller::BindPerfectLanding(Scope& scope) {
    scope.BindInstance(*perfectLandingConfig);
    scope.Bind<PerfectLandingStreakTracker>();
    scope.Bind<PerfectLandingTutorialState>();
    scope.Bind<PerfectLandingVfxPresenter>();
    // The one part of this feature that is made at once; the other types bound here carry no such
    // mark.
    scope.Bind<PerfectLandingCoordinator>().AtOnce();
    scope.Bind<PerfectLandingObserver>();
}

}  // namespace app
