#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/prelude.h"

namespace game {

class BottleControl;
class RunContext;
class RunTasks;
class WorldControl;

// Takes a life of the endless run and reports where it was lost.
class EndlessLifeLoss {
public:
    EndlessLifeLoss(RunContext& run, RunTasks& tasks, WorldControl& world);

    // True when a life is left. The killer may be empty.
    bool Take(BottleControl& bottle, Ref<SceneObject> killerObject);
    void Reset() { _lifeLossNumber = 0; }

private:
    void TrackEndlessLifeLost(const BottleControl& bottle, Ref<SceneObject> killerObject);

    RunContext& _run;
    RunTasks& _tasks;
    Ref<WorldControl> _world;
    int _lifeLossNumber = 0;
};

}  // namespace game
