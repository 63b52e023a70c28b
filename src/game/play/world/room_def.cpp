/*
 * Works out where a room joins its neighbours from marker objects inside it, and moves the room so
 * that its start lands on a given point. Start and end points are needed by every room that is put
 * in a chain; the spawn point and triggers may be missing, and the methods that switch them then
 * do nothing. Construct must come before a room with an endless trigger is placed, because placing
 * it asks the run for its mode.
 */
#include "game/play/world/room_def.h"

#include "engine/scene/registry.h"
#include "game/play/flow/run_context.h"

namespace game {

static const Registered<RoomDef> registered;

void RoomDef::Describe(Fields<RoomDef>& fields) {
    fields.Add("id", &RoomDef::_id)
        .Add("worldType", &RoomDef::_worldType)
        .Add("startPoint", &RoomDef::startPoint)
        .Add("endPoint", &RoomDef::endPoint)
        .Add("spawnPoint", &RoomDef::spawnPoint)
        .Add("finishPos", &RoomDef::finishPos)
        .Add("cameraPoint", &RoomDef::cameraPoint)
        .Add("towerJumpFinish", &RoomDef::towerJumpFinish)
        .Add("towerJumpGameTitleTr", &RoomDef::towerJumpGameTitleTr)
        .Add("checkpointTrigger", &RoomDef::checkpointTrigger)
        .Add("endlessModeTrigger", &RoomDef::endlessModeTrigger)
        .Add("chairs", &RoomDef::chairs)
        .Add("tutorialLevel", &RoomDef::tutorialLevel)
        .Add("canBeSpawnRoom", &RoomDef::canBeSpawnRoom);
}

const RoomDef& RoomDef::Of(const Template& room) {
    if (const RoomDef* const definition = room.Peek<RoomDef>()) return *definition;
    throw AssetError(fmt::format("{}.json: a room needs a RoomDef on its root", room.Name()));
}

Vec3 RoomDef::StartPointPos() const {
    // A plain sum, so it holds for a room that is neither turned nor scaled, with the point
    // directly under its root.
    return Object().Position() + startPoint->LocalPosition();
}

Vec3 RoomDef::EndPointPos() const {
    return Object().Position() + endPoint->LocalPosition();
}

float RoomDef::Length() const {
    return endPoint->LocalPosition().x - startPoint->LocalPosition().x;
}

void RoomDef::PlaceOnPosition(Vec3 position) {
    // With the start at local x -2, placing at 10 puts the root at 12, and StartPointPos then
    // gives 10 again.
    Object().SetPosition(position - startPoint->LocalPosition());
    if (endlessModeTrigger && !_run->IsMode(GameMode::Endless)) endlessModeTrigger->SetActive(false);
}

void RoomDef::ToggleSpawnPoint(bool active) {
    if (spawnPoint) spawnPoint->SetActive(active);
}

// The marker stands on the floor, whatever the height of the spawn point that it hangs from.
void RoomDef::AddCheckpoint(const Template& marker) {
    // A second call adds no second marker.
    if (_checkpoint || !spawnPoint) return;
    _checkpoint = Instantiate(marker, spawnPoint.Get());
    // The offset cancels the spawn point's own height and depth and keeps its x: a spawn point at
    // (3, 2, 1) gives (0, -2, -1), which puts the marker at (3, 0, 0) in the room.
    _checkpoint->SetLocalPosition(spawnPoint->LocalPosition() * Vec3(0, -1, -1));
}

void RoomDef::DisableFirstCheckpoint() {
    if (checkpointTrigger) checkpointTrigger->SetActive(false);
}

void RoomDef::ResumeChairs() {
    for (const Ref<SceneObject>& chair : chairs) chair->Get<IFallingChair>().ResumeFallingChair();
}

}  // namespace game
