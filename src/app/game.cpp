/*
 * Builds the game in the order its parts depend on: the engine, the platform's local services, the
 * project's bindings, the objects wanted at once, then the first scene. Destruction raises the
 * quit event, then lets the local services finish.
 */
#include "app/game.h"

#include "app/installers/project_installer.h"
#include "engine/core/application.h"
#include "game/data/i_static_data_service.h"
#include "game/progression/achievements/achievements_static_data.h"
#include "game/save/scene_load_service.h"
#include "platform/desktop/local_services.h"

namespace app {

namespace {

// A real platform has these from its publisher's console.
std::vector<platform::AchievementDefinition> AchievementCatalogue() {
    std::vector<platform::AchievementDefinition> catalogue;
    // Without achievement data the catalogue stays empty.
    if (const auto* designed =
            engine::Engine::ApplicationScope().Get<game::IStaticDataService>().AchievementsStaticData())
        for (const game::AchievementsValue& each : designed->AchievementsValues())
            catalogue.push_back({each.gameServicesCode, each.achievementName, each.Target()});
    return catalogue;
}

}  // namespace

Game::Game(const LaunchOptions& options) : _engine(options.engine) {
    engine::Scope& scope = engine::Engine::ApplicationScope();
    platform::LocalServices::Install(scope, options.dataFolder,
                                     {options.locale, options.opensLinks, options.openedFromNotification});
    // The function is handed over, not its result: IStaticDataService, which it asks for, is bound
    // only by the next call.
    scope.Get<platform::LocalServices>().gameServices.SetCatalogue(AchievementCatalogue);
    ProjectInstaller::InstallBindings(scope);
    scope.CreateAtOnceBindings();
    engine::Engine::CurrentScene().Load(game::SceneLoadService::kGameSceneName);
}

Game::~Game() {
    // _engine is destroyed after this body, so the quit handlers, SaveLoadRunner's forced save
    // among them, run while the engine still exists.
    engine::Application::OnQuit().RaiseGuarded();
    engine::Engine::ApplicationScope().Get<platform::LocalServices>().FinishWork();
}

}  // namespace app
