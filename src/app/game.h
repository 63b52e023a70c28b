#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/engine.h"

namespace app {

// What the command line decides, for the windowed game and the playtest tool alike.
struct LaunchOptions {
    engine::EngineOptions engine;
    std::filesystem::path dataFolder;
    std::string locale;                         // as in "de-DE"; empty: the desktop's
    bool opensLinks = false;                    // in the desktop's browser; otherwise a link is only recorded
    std::optional<int> openedFromNotification;  // the game starts as if the player had tapped that notification
};

// The whole game without its host: the engine, the application scope and the first scene.
// A host feeds it input and runs its frames; destroying it quits the ordinary way, which saves.
class Game {
public:
    explicit Game(const LaunchOptions& options);
    ~Game();

    void RunFrame() { _engine.RunFrame(); }
    void RunIdle(std::chrono::steady_clock::time_point until) { _engine.RunIdle(until); }

private:
    engine::Engine _engine;
};

}  // namespace app
