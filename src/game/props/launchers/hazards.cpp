/*
 * Reacts to the bottle entering triggers by burning it, moving it or taking its jumps. The grill
 * alone works on a timer: its coroutines open and close a deadly window, and OnFrame burns the
 * bottle when that window and its presence overlap.
 */
#include "game/props/launchers/hazards.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"

namespace game {
namespace {

constexpr float kFlameWarningSeconds = 0.5f;

const Registered<FireGrill, LaserTrigger, Teleport, JumpsTrigger> registered;

}  // namespace

void FireGrill::Describe(Fields<FireGrill>& fields) {
    fields.Add("flame", &FireGrill::flame)
        .Add("startDelay", &FireGrill::startDelay)
        .Add("flameLoopInterval", &FireGrill::flameLoopInterval);
}

Task FireGrill::LoopFlame() {
    flame->Stop();
    co_await Seconds(startDelay);
    while (true) {
        flame->Play();
        Audio::PlayAt("grill_flame", Object());
        // Started without waiting for it, so flameLoopInterval counts from one flare to the next.
        StartWhileActive(ActivateTrigger());
        co_await Seconds(flameLoopInterval);
    }
}

Task FireGrill::ActivateTrigger() {
    co_await Seconds(kFlameWarningSeconds);
    _isTriggerActive = true;
    // With a longest lifetime of 2 seconds, the trigger is deadly from 0.5 to 2 seconds after the
    // flare.
    co_await Seconds(flame->MaxLifetime() - kFlameWarningSeconds);
    _isTriggerActive = false;
}

void FireGrill::OnFrame() {
    // Polled, so a bottle already inside burns as soon as the window opens.
    if (!_playerEnteredTrigger || !_isTriggerActive) return;
    // Clearing both means one burn per flare, and the bottle has to enter again before another.
    _playerEnteredTrigger = _isTriggerActive = false;
    PlayerBottle().OnTouchedFireGrill(Object());
}

void LaserTrigger::OnBottleEnter() {
    PlayerBottle().OnTouchedFireGrill(Object());
}

void Teleport::Describe(Fields<Teleport>& fields) {
    fields.Add("anotherTeleport", &Teleport::anotherTeleport).Add("teleportTr", &Teleport::teleportTr);
}

void Teleport::OnCreate() {
    // Asking the partner for its arrival point also marks it as used, so the bottle arriving there
    // is not sent on.
    if (anotherTeleport) _target = anotherTeleport->GetAnotherTeleport();
}

Ref<SceneObject> Teleport::GetAnotherTeleport() {
    _teleported = true;
    return teleportTr;
}

void Teleport::OnBottleEnter() {
    if (!std::exchange(_teleported, true)) PlayerBottle().TeleportBottleToLocation(_target->Position());
}

void JumpsTrigger::OnFirstFrame() {
    if (!CurrentRun().IsMode(GameMode::Challenge)) Object().SetActive(false);
}

void JumpsTrigger::OnBottleEnter() {
    PlayerBottle().DisableJumps();
}

}  // namespace game
