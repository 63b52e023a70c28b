/*
 * Shows at most one world camera at a time by switching the cameras' objects on and off. World,
 * endless-world, mode and best-results events lead to UpdateCameraSettings, the last of them only
 * after a check, and there an override beats the world passed in. Construct has to run before
 * Init, which reads both the run and the world.
 */
#include "game/play/camera/camera_control.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/world_control.h"

namespace game {
namespace {

constexpr WorldType kWorldsWithCamera[] = {WorldType::House, WorldType::Park, WorldType::NYC};

const Registered<CameraControl> registered;

}  // namespace

void CameraControl::Describe(Fields<CameraControl>& fields) {
    fields.Add("standardHouseCamera", &CameraControl::standardHouseCamera)
        .Add("standardParkCamera", &CameraControl::standardParkCamera)
        .Add("standardNYCCamera", &CameraControl::standardNYCCamera)
        .Add("houseCamera", &CameraControl::houseCamera)
        .Add("parkCamera", &CameraControl::parkCamera)
        .Add("nycCamera", &CameraControl::nycCamera)
        .Add("defaultCameraAngle", &CameraControl::defaultCameraAngle);
}

void CameraControl::Construct(RunContext& run, WorldControl& world, BottleControl& bottle) {
    _run = &run;
    _world = world;
    _bottle = bottle;
}

void CameraControl::Init() {
    _world->OnWorldChanged.Subscribe(this, &CameraControl::UpdateCameraSettings);
    _world->OnEndlessWorldChanged.Subscribe(this, &CameraControl::UpdateCameraSettings);
    _run->GameModeChanged.Subscribe(this, [this](GameMode) { UpdateCameraSettings(_world->CurrentWorld); });
    _run->UpdateBestResults.Subscribe(this, &CameraControl::ToggleCameraAngle);
    // The events tell only of later changes, so the first camera is set by hand.
    UpdateCameraSettings(_world->CurrentWorld);
}

void CameraControl::OverrideCamera(WorldType world) {
    _overrideWorldType = world;
    // Without this check Undefined would match no camera, and ShowOnly would switch off all three.
    if (CameraOf(world)) ShowOnly(world);
}

Camera& CameraControl::GetActiveCamera() {
    for (const WorldType world : kWorldsWithCamera)
        if (Camera* const camera = CameraOf(world); camera->Object().IsActiveSelf()) return *camera;
    // No camera may be on, for instance after an update for a world that has none. The current
    // world's camera is then switched on, or the House one, so there is always one to return.
    const WorldType world = CameraOf(_world->CurrentWorld) ? _world->CurrentWorld : WorldType::House;
    ShowOnly(world);
    return *CameraOf(world);
}

Camera* CameraControl::CameraOf(WorldType world) const {
    if (world == WorldType::House) return &*standardHouseCamera;
    if (world == WorldType::Park) return &*standardParkCamera;
    return world == WorldType::NYC ? &*standardNYCCamera : nullptr;
}

void CameraControl::ShowOnly(WorldType shown) {
    for (const WorldType world : kWorldsWithCamera) CameraOf(world)->Object().SetActive(world == shown);
}

void CameraControl::UpdateCameraSettings(WorldType world) {
    // With Park passed in and an override of House, House is shown.
    ShowOnly(_overrideWorldType == WorldType::Undefined ? world : _overrideWorldType);
    _bottle->TeleportSkipFrames = 1;
}

void CameraControl::ToggleCameraAngle() {
    const bool isTower = _run->IsMode(GameMode::TowerJump);
    // A normal level may lie in another world than the one before, with no change of mode to say so.
    const WorldType world = _world->CurrentWorld;
    // The exchange runs only in normal mode, so _levelWorld outlasts other modes: House, a tower,
    // then House again gives false, while House then Park gives true.
    const bool entersWorld = _run->IsMode(GameMode::Normal) && std::exchange(_levelWorld, world) != world;
    if (isTower || entersWorld) UpdateCameraSettings(world);
    // The other two angles come from the house rig and are copied to all three rigs.
    Vec3 angles = houseCamera->LocalEuler();
    angles.x = isTower ? 0 : defaultCameraAngle;
    for (const Ref<SceneObject>& rig : {houseCamera, parkCamera, nycCamera}) rig->SetLocalEuler(angles);
}

}  // namespace game
