#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/data/bottle_service.h"
#include "game/data/reward_settings.h"
#include "game/debug/debug_options_game_service.h"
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
    Asset<RewardSettingsAsset> rewardSettings;
};

static const Registered<GameInstaller> registered;

void GameInstaller::Describe(Fields<GameInstaller>& fields) {
    fields.Add("rewardSettings", &GameInstaller::rewardSettings);
}

void GameInstaller::InstallBindings(Scope& scope) {
    scope.Bind<AchievementsService>();
    scope.Bind<BottleService>();
    scope.Bind<IRewardService, RewardService>();
    if (rewardSettings) scope.BindInstance(*rewardSettings);
    scope.Bind<LivesService>();
    scope.Bind<TasksService>();
    scope.Bind<ChallengesUnlockService>();
    scope.Bind<DebugOptionsGameService>();
}

}  // namespace app
