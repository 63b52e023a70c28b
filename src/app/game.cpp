#include "app/game.h"

#include "app/installers/project_installer.h"
#include "engine/core/application.h"
#include "game/save/scene_load_service.h"
#include "platform/desktop/local_services.h"

namespace app {

Game::Game(const LaunchOptions& options) : _engine(options.engine) {
    engine::Scope& scope = engine::Engine::ApplicationScope();
    platform::LocalServices::Install(scope, options.dataFolder, {options.locale, options.opensLinks});
    ProjectInstaller::InstallBindings(scope);
    scope.CreateAtOnceBindings();
    engine::Engine::CurrentScene().Load(game::SceneLoadService::kGameSceneName);
}

Game::~Game() {
    engine::Application::OnQuit().RaiseGuarded();
    engine::Engine::ApplicationScope().Get<platform::LocalServices>().FinishWork();
}

}  // namespace app
