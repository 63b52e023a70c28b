/*
 * Pushes the bottle to the right while it is tracked, more weakly the farther it is along x.
 * Entering the trigger starts the tracking; leaving it, or passing maxDistance, ends it. The sound
 * waits for the run to start, while the particles play from enabling.
 */
#include "game/props/launchers/desk_fan_blow.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"

namespace game {

static const Registered<DeskFanBlow> registered;

void DeskFanBlow::Describe(Fields<DeskFanBlow>& fields) {
    fields.Add("maxDistance", &DeskFanBlow::maxDistance)
        .Add("blowPower", &DeskFanBlow::blowPower)
        .Add("windBlowParticles", &DeskFanBlow::windBlowParticles);
}

void DeskFanBlow::OnEnable() {
    windBlowParticles->Play();
}

void DeskFanBlow::OnDisable() {
    Audio::StopAt(Object());
    windBlowParticles->Stop();
}

void DeskFanBlow::OnFrame() {
    if (CurrentRun().GameStarted) PlaySound();
}

void DeskFanBlow::PlaySound() {
    if (!std::exchange(_soundPlaying, true)) Audio::PlayAt("ventilator", Object());
}

void DeskFanBlow::OnPhysicsStep() {
    if (!_trackingBottle) return;
    // With the fan at x 0 and a maxDistance of 2, a bottle at 0.5 gets a power of 0.75, an
    // acceleration of 7.5. Left of the fan the power exceeds 1.
    const float power = 1 - (_trackingBottle->Position().x - Object().Position().x) / maxDistance;
    if (power >= 0) return _trackingBottle->AddAcceleration({blowPower * power, 0, 0});
    Log::Info("Lost tracking bottle for power {}", power);
    // Out of range the bottle is forgotten, so coming back within reach without a new entry brings
    // no wind.
    _trackingBottle = nullptr;
}

void DeskFanBlow::OnBottleEnter() {
    Log::Info("Fan catched player bottle...");
    _trackingBottle = PlayerBottle().Body();
}

void DeskFanBlow::OnTriggerExit(Collider& other) {
    Log::Info("Exit from trigger: {}", other.Object().Name());
    Prop::OnTriggerExit(other);
}

void DeskFanBlow::OnBottleExit() {
    Log::Info("Fan released player bottle...");
    _trackingBottle = nullptr;
}

}  // namespace game
