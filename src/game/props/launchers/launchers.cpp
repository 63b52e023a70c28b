/*
 * Throws the bottle back into the air from props that it touches, giving its jumps back first, and
 * animates the prop. The toaster works in two steps: it shoots its toasts up as physics bodies,
 * and a separate trigger launches the bottle when an object with the right tag enters it. After a
 * revive the toasts return to the poses recorded at creation.
 */
#include "game/props/launchers/launchers.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"

namespace game {
namespace {

constexpr float kSquashSeconds = 0.1f;
constexpr float kRecoverSeconds = 0.2f;
constexpr float kSpringDip = 0.1f;  // metres
constexpr float kMushroomSquash = 1.5f;
constexpr float kJetSettleSeconds = 0.5f;
constexpr Vec3 kToastImpulse{0, 5, 0};
constexpr Vec3 kToastSpin{-0.01f, 0, 0};

const Registered<ParkTrampoline, ParkMushroom, FireHydrant, RoomToaster, ToasterKick> registered;

// The trampoline and the mushroom pass false for the sound and play one of their own.
void Launch(BottleControl& bottle, bool withSound) {
    bottle.ResetJumps();
    bottle.Kick(withSound, false);
}

}  // namespace

void ParkTrampoline::Describe(Fields<ParkTrampoline>& fields) {
    fields.Add("spring", &ParkTrampoline::spring);
}

void ParkTrampoline::OnBottleTouch() {
    // Dips by 0.1 metres and is back after 0.3 seconds. Both targets come from _restHeight and not
    // from the current height, so quick touches cannot sink the spring step by step.
    Sequence(this)
        .Append(TweenLocalPosition(this, spring, EAxis::Y, _restHeight - kSpringDip, kSquashSeconds))
        .Append(TweenLocalPosition(this, spring, EAxis::Y, _restHeight, kRecoverSeconds));
    Launch(PlayerBottle(), false);
    Audio::Play("mushrooms");
}

void ParkMushroom::Describe(Fields<ParkMushroom>& fields) {
    fields.Add("thisTransform", &ParkMushroom::thisTransform);
}

void ParkMushroom::OnBottleTouch() {
    // Flattens along z only: a rest scale of 1.5 goes down to 1 and back. Starting from _restScale
    // keeps repeated touches from shrinking it further.
    Sequence(this)
        .Append(TweenScale(this, thisTransform, EAxis::Z, _restScale / kMushroomSquash, kSquashSeconds))
        .Append(TweenScale(this, thisTransform, EAxis::Z, _restScale, kRecoverSeconds));
    Launch(PlayerBottle(), false);
    CountTaskOnce();
    Audio::Play("mushrooms");
}

void FireHydrant::Describe(Fields<FireHydrant>& fields) {
    fields.Add("waterParticles", &FireHydrant::waterParticles).Add("allParticles", &FireHydrant::allParticles);
}

void FireHydrant::OnBottleEnter() {
    waterParticles->SetActive(true);
    Launch(PlayerBottle(), true);
    // Each jet goes from its present speed to normal within half a second. The lambda holds its
    // own copy of the reference, as the loop variable is gone by the time the tween runs.
    for (const auto& jet : allParticles)
        TweenFloat(this, jet->SimulationSpeed(), 1, kJetSettleSeconds,
                   [jet](float speed) { jet->SetSimulationSpeed(speed); });
    CountTaskOnce();
    Audio::PlayAt("hydrant", Object());
}

void RoomToaster::Describe(Fields<RoomToaster>& fields) {
    fields.Add("firstToast", &RoomToaster::firstToast).Add("secondToast", &RoomToaster::secondToast);
}

void RoomToaster::OnCreate() {
    // Local poses, so the toasts return to their slots wherever the toaster stands.
    for (const auto& body : {firstToast, secondToast})
        _toasts.push_back({body, body->Object().LocalPosition(), body->Object().LocalRotation()});
    ResetOnRevive(&RoomToaster::ResetToaster);
}

void RoomToaster::OnDisable() {
    for (const Toast& toast : _toasts) {
        toast.body->SetKinematic(true);
        toast.body->Object().SetLayer(ELayer::IgnoreCollision);
    }
}

Task RoomToaster::TriggerToasts() {
    CountTaskOnce();
    for (const Toast& toast : _toasts) {
        // Has to come before the impulses, which do not move a kinematic body.
        toast.body->SetKinematic(false);
        toast.body->AddImpulse(kToastImpulse);
        toast.body->AddAngularImpulse(kToastSpin);
    }
    // The toasts get a frame to start moving before they are put on the default layer.
    co_await NextFrame();
    for (const Toast& toast : _toasts) toast.body->Object().SetLayer(ELayer::Default);
}

void RoomToaster::ResetToaster() {
    for (const Toast& toast : _toasts) {
        // Takes the toast out of the simulation first, so that leftover speed does not carry it
        // off again.
        toast.body->SetKinematic(true);
        toast.body->Object().SetLocalPosition(toast.position);
        toast.body->Object().SetLocalRotation(toast.rotation);
    }
}

void ToasterKick::Describe(Fields<ToasterKick>& fields) {
    fields.Add("bottle", &ToasterKick::bottle);
}

void ToasterKick::OnTriggerEnter(Collider& other) {
    // Launches the bottle held in the field, not the object that entered.
    if (other.Object().HasTag("Toaster")) Launch(*bottle, true);
}

}  // namespace game
