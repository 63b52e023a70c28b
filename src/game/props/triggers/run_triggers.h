#pragma once

#include "game/play/bottle/bottle_trigger.h"

// Unseen volumes that tell the run how far the bottle has come.
namespace game {

class GamePlayControl;
class RoomDef;
class RunContext;
class WorldControl;

// Makes the endless run grow by one room.
class EndlessModeTrigger : public BottleTrigger {
private:
    void OnBottleEnter() override;

    bool _triggered = false;
};

// Reports that the bottle has entered a room of the endless run.
class RoomEnterTrigger : public BottleTrigger {
public:
    static void Describe(Fields<RoomEnterTrigger>& fields);
    void Construct(GamePlayControl& gamePlay, WorldControl& world, RunContext& run);

private:
    void OnBottleEnter() override;

    Ref<RoomDef> _room;  // by default the one that it is in

    Ref<GamePlayControl> _gamePlayControl;
    Ref<WorldControl> _worldControl;
    RunContext* _run = nullptr;
    bool _triggered = false;
};

// Moves the point at which the bottle is revived.
class CheckpointTrigger : public BottleTrigger {
public:
    static void Describe(Fields<CheckpointTrigger>& fields);

private:
    void OnBottleEnter() override;

    Ref<SceneObject> spawnpoint;
};

}  // namespace game
