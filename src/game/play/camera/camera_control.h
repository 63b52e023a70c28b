#pragma once

#include "engine/scene/component.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class BottleControl;
class RunContext;
class WorldControl;

// Shows one of the three worlds' cameras, each with its own backdrop, and levels them for tower jump.
class CameraControl : public Component {
public:
    static void Describe(Fields<CameraControl>& fields);
    static inline Ref<CameraControl> Instance;

    void Construct(RunContext& run, WorldControl& world, BottleControl& bottle);
    void Init();

    // Shows that world's camera whatever the current world is. Undefined lifts that, from the next change on.
    void OverrideCamera(WorldType world);
    Camera& GetActiveCamera();

private:
    void OnCreate() override { Instance = this; }

    Camera* CameraOf(WorldType world) const;
    void ShowOnly(WorldType shown);
    void UpdateCameraSettings(WorldType world);
    void ToggleCameraAngle();

    Ref<Camera> standardHouseCamera;
    Ref<Camera> standardParkCamera;
    Ref<Camera> standardNYCCamera;
    Ref<SceneObject> houseCamera;  // the rigs
    Ref<SceneObject> parkCamera;
    Ref<SceneObject> nycCamera;
    float defaultCameraAngle = 11.02f;  // degrees downward

    RunContext* _run = nullptr;
    Ref<WorldControl> _world;
    Ref<BottleControl> _bottle;
    WorldType _overrideWorldType = WorldType::Undefined;
    WorldType _levelWorld = WorldType::Undefined;  // of the normal level prepared last
};

}  // namespace game
