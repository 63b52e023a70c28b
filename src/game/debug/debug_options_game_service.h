/*
 * Gives the debug options one door into a scene's scope, so that they need no reference to the
 * single services.
 */
#pragma once

#include "engine/scene/scope.h"
#include "game/data/prelude.h"

namespace game {

class AchievementsService;
class GameManager;
class IGameDataService;
class SaveLoadCoordinator;
class TasksService;

// What the debug options act on in the current game scene.
class DebugOptionsGameService : public Tracked {
public:
    // The scope is kept by reference and must outlive this object.
    explicit DebugOptionsGameService(Scope& scope) : _scope(scope) {}

    IGameDataService& GameDataService() const { return _scope.Get<IGameDataService>(); }
    // The game:: prefix is needed because the method has the type's name and hides it inside the
    // class.
    game::TasksService& TasksService() const { return _scope.Get<game::TasksService>(); }
    game::AchievementsService& AchievementsService() const { return _scope.Get<game::AchievementsService>(); }
    game::SaveLoadCoordinator& SaveLoadCoordinator() const { return _scope.Get<game::SaveLoadCoordinator>(); }
    game::GameManager& GameManager() const { return _scope.Get<game::GameManager>(); }

private:
    Scope& _scope;
};

}  // namespace game
