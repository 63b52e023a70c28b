#include "app/game.h"

#include "engine/core/application.h"

namespace app {

Game::Game(const LaunchOptions& options) : _engine(options.engine) {}

Game::~Game() {
    engine::Application::OnQuit().RaiseGuarded();
}

}  // namespace app
