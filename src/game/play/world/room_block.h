#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class GameManager;
class RunContext;
class WorldControl;

// An object that belongs to one world's look of a room.
struct WorldTypeObjectElement {
    static void Describe(Fields<WorldTypeObjectElement>& fields);

    WorldType worldType = WorldType::Undefined;
    Ref<SceneObject> sceneObject;
};

// A room's shell. It tints the shared wall and floor materials for the level, and can show one of several worlds.
class RoomBlock : public Component {
public:
    static void Describe(Fields<RoomBlock>& fields);
    void Construct(RunContext& run, WorldControl* world, GameManager* gameManager);

    void SetLocation(WorldType world);

private:
    void OnEnable() override { ApplyColors(); }
    void OnFirstFrame() override { ApplyColors(); }
    void ApplyColors();

    Ref<MeshRenderer> wallRender;
    Ref<MeshRenderer> floorRender;
    std::vector<WorldTypeObjectElement> worldTypeObjects;

    RunContext* _run = nullptr;
    Ref<WorldControl> _world;
    Ref<GameManager> _gameManager;
};

}  // namespace game
