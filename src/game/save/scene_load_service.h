#pragma once

#include "engine/scene/engine.h"
#include "game/data/prelude.h"

namespace game {

// Loads the game scene anew, with a new scope. The application's scope stays.
class SceneLoadService {
public:
    static constexpr const char* kGameSceneName = "Game";

    SceneLoad LoadGameSceneAsync() { return Engine::CurrentScene().LoadAsync(kGameSceneName); }
};

}  // namespace game
