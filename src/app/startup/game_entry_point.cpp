/*
 * Brings the scene up in stages: creation loads the static data and installs the debug options,
 * and the first frame raises the loading overlay and hands InitScene to the start-up sequence.
 * Once that sequence has finished, InitScene starts the parts, then either hides the overlay or
 * leaves it up with an error text. The services come out of the scope that Construct stores, so
 * Construct has to run before the callbacks here.
 */
#include "app/startup/game_entry_point.h"

#include "app/startup/application_initializer.h"
#include "engine/scene/registry.h"
#include "game/data/bottle_service.h"
#include "game/data/i_static_data_service.h"
#include "game/data/prelude.h"
#include "game/debug/debug_options.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/perfect_landing/perfect_landing_coordinator.h"
#include "game/play/world/world_control.h"
#include "game/progression/achievements/achievements_service.h"
#include "game/progression/challenges/challenges_unlock_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/progression/tasks/tasks_service.h"
#include "game/save/i_overlay_service.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/leaderboard/leaderboard_ui.h"

namespace app {

using namespace game;

static const Registered<GameEntryPoint> registered;

template <class T>
T& GameEntryPoint::Get() const {
    return _scope->Get<T>();
}

void GameEntryPoint::OnCreate() {
    // Comes before start-up and the parts, since the static-data getters return null until Load
    // has run.
    Get<IStaticDataService>().Load();
    DebugOptions::SetGameService(Get<DebugOptionsGameService>());
}

void GameEntryPoint::OnFirstFrame() {
    IOverlayService& overlays = Get<IOverlayService>();
    if (overlays.IsLoadingOverlayHidden()) overlays.ShowLoadingOverlay();
    // InitScene may run inside this very call, when start-up has already finished. The overlay is
    // therefore raised first: raised afterwards, it would cover a scene that has already hidden
    // it.
    Get<ApplicationInitializer>().Init(WhileAlive([this] { InitScene(); }));
}

void GameEntryPoint::InitScene() {
    // The result is stored before the branch, so IsSceneStarted stays false when a part has
    // failed.
    _isSceneStarted = Guarded([this] { InitParts(); });
    if (!_isSceneStarted) return ShowStartFailure(Get<IOverlayService>());
    Get<IOverlayService>().HideLoadingOverlay({});
}

// Each part counts on those before it.
void GameEntryPoint::InitParts() {
    Get<AchievementsService>().Init();
    Get<LivesService>().Init();
    Get<WorldControl>().Init();
    Get<BottleService>().Init();
    Get<BottleControl>().Init();
    Get<GamePlayControl>().Init();
    Get<PerfectLandingObserver>().Init();
    Get<UIManager>().Init();
    Get<CameraControl>().Init();
    Get<GameManager>().Init();
    Get<TasksService>().Init();
    Get<ChallengesUnlockService>().TryUnlockChallenges();
    Get<LeaderboardUI>().Init();
}

}  // namespace app
