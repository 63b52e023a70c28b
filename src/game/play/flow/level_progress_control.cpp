/*
 * Measures the level's length when an attempt starts, then turns the bottle's distance into a
 * share of it.
 */
#include "game/play/flow/level_progress_control.h"

#include "game/play/flow/run_context.h"
#include "game/play/world/world_control.h"

namespace game {

LevelProgressControl::LevelProgressControl(RunContext& run, WorldControl& world) : _run(run), _world(world) {}

void LevelProgressControl::Init() {
    _currentLevel = _world->CurrentWorldProgressLevel();
    _progress = 0;
    const auto& rooms = _world->Rooms();
    if (_run.IsMode(GameMode::TowerJump)) {
        _distanceRequired = _world->TowerJumpFinishTr()->Position().y - rooms.at(0)->SpawnPointPos().y;
    } else if (!_run.IsMode(GameMode::Endless)) {
        // The finish is the third room from the end, index 7 of 10, so a level needs at least
        // three rooms.
        const RoomDef& finishRoom = *rooms.at(rooms.size() - 3);
        _distanceRequired = finishRoom.EndPointPos().x - rooms.at(1)->SpawnPointPos().x;
    }
}

void LevelProgressControl::UpdateDistance(float distance) {
    _progress = InverseLerp(0, _distanceRequired, distance);
}

}  // namespace game
