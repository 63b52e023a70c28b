#include "game/play/camera/camera_follow.h"

#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/finish_trigger.h"
#include "game/play/world/world_control.h"

namespace game {
namespace {

constexpr float kCameraHeight = 4.4f;

const Registered<CameraFollow> registered;

}  // namespace

void CameraFollow::Describe(Fields<CameraFollow>& fields) {
    fields.Add("trackingObject", &CameraFollow::trackingObject)
        .Add("offset", &CameraFollow::offset)
        .Add("offsetByAspect", &CameraFollow::offsetByAspect)
        .Add("sourceAspect", &CameraFollow::sourceAspect);
}

void CameraFollow::Construct(RunContext& run, WorldControl& world, BottleControl& bottle) {
    _run = &run;
    _world = world;
    _bottle = bottle;
}

void CameraFollow::OnEnable() {
    Instance = this;
    if (_currentGameMode == GameMode::TowerJump)
        AlignForTowerJump();
    else
        Align();
}

void CameraFollow::OnFirstFrame() {
    if (offsetByAspect) offset *= (sourceAspect.y / sourceAspect.x) / (Screen::Size().y / Screen::Size().x);
}

void CameraFollow::Align() {
    AlignOn(trackingObject->Position().x);
}

void CameraFollow::AlignForTowerJump() {
    AlignOn(cameraPosition.x);
    _bottle->TeleportSkipFrames = 1;
}

void CameraFollow::AlignOn(float x) {
    _currentGameMode = _run->CurrentGameMode();
    Object().SetPosition({x, kCameraHeight, Object().Position().z});
    _lastPosition = Object().Position() - offset;
}

void CameraFollow::OnAfterFrame() {
    if (_currentGameMode == GameMode::TowerJump)
        FollowUpward();
    else
        FollowSideways();
}

void CameraFollow::FollowSideways() {
    Vec3 position = Object().Position();
    position.x = trackingObject->Position().x - offset.x;
    _totalTraveled += position.x - _lastPosition.x;
    MoveTo(position);
}

void CameraFollow::FollowUpward() {
    Vec3 position = Object().Position();
    if (FinishTrigger::Current && position.y > FinishTrigger::Current->Object().Position().y) return;
    position.x = _world->CameraPoint().x;
    position.y = std::max(position.y, trackingObject->Position().y - offset.y);
    _totalTraveled += position.y - _lastPosition.y;
    MoveTo(position);
}

void CameraFollow::MoveTo(Vec3 position) {
    Object().SetPosition(position);
    _lastPosition = position;
}

}  // namespace game
