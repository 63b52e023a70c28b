#pragma once

#include "game/play/bottle/bottle_trigger.h"

namespace engine {
class Animator;
}

namespace game {

class RoomDef;
class WorldControl;

// The marker that shows a checkpoint being passed. Where the bottle revives is a CheckpointTrigger's business.
class Checkpoint : public BottleTrigger {
public:
    static void Describe(Fields<Checkpoint>& fields);

private:
    void OnBottleEnter() override;

    Ref<Animator> thisAnimator;
};

// Puts a marker at its room's spawn point.
class CheckpointCreator : public Component {
public:
    static void Describe(Fields<CheckpointCreator>& fields);
    void Construct(WorldControl& world);

private:
    void OnCreate() override;

    Ref<RoomDef> room;

    Ref<WorldControl> _world;
};

}  // namespace game
