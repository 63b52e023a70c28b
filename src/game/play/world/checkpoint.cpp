/*
 * Plays a marker's animation when the bottle enters it, and has each creator add the world's
 * checkpoint template to its room.
 */
#include "game/play/world/checkpoint.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "game/play/world/world_control.h"

namespace game {

static const Registered<Checkpoint, CheckpointCreator> registered;

void Checkpoint::Describe(Fields<Checkpoint>& fields) {
    fields.Add("thisAnimator", &Checkpoint::thisAnimator);
}

void Checkpoint::OnBottleEnter() {
    thisAnimator->SetTrigger("Use");
}

void CheckpointCreator::Describe(Fields<CheckpointCreator>& fields) {
    fields.Add("room", &CheckpointCreator::room);
}

void CheckpointCreator::Construct(WorldControl& world) {
    _world = world;
}

// Construct must have run before this, since the template comes from the world it stores.
void CheckpointCreator::OnCreate() {
    room->AddCheckpoint(_world->CheckpointTemplate());
}

}  // namespace game
