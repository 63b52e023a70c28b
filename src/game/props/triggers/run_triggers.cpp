/*
 * Passes the bottle's progress on to the world control. The two endless-mode triggers fire once
 * each, while a checkpoint writes its position at every entry, so the last one entered counts.
 * Construct has to run before a room trigger is entered, because the handler uses its references
 * unchecked.
 */
#include "game/props/triggers/run_triggers.h"

#include "engine/scene/registry.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/world_control.h"

namespace game {

static const Registered<EndlessModeTrigger, RoomEnterTrigger, CheckpointTrigger> registered;

void EndlessModeTrigger::OnBottleEnter() {
    if (!std::exchange(_triggered, true)) WorldControl::Instance->EndlessTrigger();
}

void RoomEnterTrigger::Describe(Fields<RoomEnterTrigger>& fields) {
    fields.Add("room", &RoomEnterTrigger::_room);
}

void RoomEnterTrigger::Construct(GamePlayControl& gamePlay, WorldControl& world, RunContext& run) {
    _gamePlayControl = gamePlay;
    _worldControl = world;
    _run = &run;
}

void RoomEnterTrigger::OnBottleEnter() {
    // The state is tested before the exchange, so an entry outside the Run state does not spend
    // the trigger.
    if (_gamePlayControl->CurrentState() != GamePlayControl::State::Run || std::exchange(_triggered, true)) return;
    if (!_room) _room = Object().FindInParents<RoomDef>();
    if (_run->IsMode(GameMode::Endless)) _worldControl->OnEndlessRoomEnter(_room);
}

void CheckpointTrigger::Describe(Fields<CheckpointTrigger>& fields) {
    fields.Add("spawnpoint", &CheckpointTrigger::spawnpoint);
}

void CheckpointTrigger::OnBottleEnter() {
    WorldControl::Instance->LastCheckpoint = spawnpoint->Position();
}

}  // namespace game
