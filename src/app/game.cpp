#include "app/game.h"

#include "engine/core/application.h"
#include "platform/desktop/local_services.h"

namespace app {

Game::Game(const LaunchOptions& options) : _engine(options.engine) {
    engine::Scope& scope = engine::Engine::ApplicationScope();
    platform::LocalServices::Install(scope, options.dataFolder, {options.locale, options.opensLinks});
}

Game::~Game() {
    engine::Application::OnQuit().RaiseGuarded();
}

}  // namespace app
