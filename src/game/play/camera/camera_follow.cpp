/*
 * Moves this object after the tracked one in OnAfterFrame, by the rule for the mode that the last
 * alignment read from the run. Alignments jump to a place and restart the measuring from there,
 * while the follow methods add each step to _totalTraveled. Construct has to come before any
 * alignment, the one in OnEnable included.
 */
#include "game/play/camera/camera_follow.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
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
        .Add("sourceAspect", &CameraFollow::sourceAspect)
        .Add("finishReach", &CameraFollow::finishReach)
        .Add("finishSignTop", &CameraFollow::finishSignTop)
        .Add("countersBand", &CameraFollow::countersBand)
        .Add("finishRiseSpeed", &CameraFollow::finishRiseSpeed);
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
    // The offset is changed in place, so this may run only once. Made for 9 by 16 and shown on
    // 1080 by 2160, it is scaled by 1.78 / 2, about 0.89.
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
    // Sideways following puts the camera at the bottle less the offset, so the same is stored
    // here. With the bottle at x 3 and an offset of 1, both give 2, and the first step adds
    // nothing.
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
    const std::optional<Vec3> finish =
        FinishTrigger::Current ? std::optional(FinishTrigger::Current->Object().Position()) : std::nullopt;
    // Once the camera is above the finish it stays where it is, on both axes.
    if (finish && position.y > finish->y) return;
    position.x = _world->CameraPoint().x;
    // At height 10, with the bottle at 9 and an offset of 2, the target of 7 is ignored.
    position.y = std::max(position.y, trackingObject->Position().y - offset.y);
    const Vec3 bottle = trackingObject->Position();
    // Only a bottle at rest counts. With a finish at 20 and a reach of 5, it must be above 15 and
    // below 20.
    if (finish && !_bottle->IsInAir() && bottle.y < finish->y && finish->y - bottle.y < finishReach) {
        const float rise = FinishInViewHeight(finish->y) - position.y;
        // A negative rise becomes 0, so this never lowers the camera. At 4 metres a second, a
        // frame of 0.02 seconds adds at most 0.08 metres.
        position.y += std::clamp(rise, 0.0f, finishRiseSpeed * Time::Delta());
    }
    _totalTraveled += position.y - _lastPosition.y;
    MoveTo(position);
}

// The height of the cameras at which the top of the finish's sign shows just below the counters.
float CameraFollow::FinishInViewHeight(float finishHeight) const {
    const Camera* camera = nullptr;
    for (const Ref<Camera>& each : Object().FindAllInChildren<Camera>())
        if (each->IsRunning() && !each->IsOrthographic()) camera = each.Get();
    // The present height gives a rise of zero or less, so the caller does not move the camera for
    // the sign.
    if (!camera) return Object().Position().y;
    const Vec3 sign(camera->Object().Position().x, finishHeight + finishSignTop, 0);
    const float distance = camera->WorldToScreenPoint(sign).z;
    // Pixels that the sign must sink on screen. On a height of 1920 the band of 0.16 begins at
    // 1612.8, so a sign at 1700 has 87.2 to go.
    const float lowered = camera->WorldToScreenPoint(sign).y - Screen::Size().y * (1 - countersBand);
    const float metresPerPixel = 2 * camera->HalfView(distance).y / Screen::Size().y;
    return Object().Position().y + lowered * metresPerPixel;
}

void CameraFollow::MoveTo(Vec3 position) {
    Object().SetPosition(position);
    _lastPosition = position;
}

}  // namespace game
