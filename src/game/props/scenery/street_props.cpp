/*
 * Runs the street's contact reactions: a lid pushed off its can, a timed burst of particles and a
 * pane swapped for shards. The can works over many frames, from the flag set by the bottle's touch
 * to the flag set by ground contact, which the lid can also report. The other reactions are
 * complete within one event, apart from the delayed stop of the particles.
 */
#include "game/props/scenery/street_props.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr float kLidPush = 100;  // times the frame's seconds gives metres a second

const Registered<GarbageCan, GarbageCanLid, CandyMachine, WallArcBreakable> registered;

}  // namespace

void GarbageCan::Describe(Fields<GarbageCan>& fields) {
    fields.Add("canCapRigidbody", &GarbageCan::canCapRigidbody);
}

void GarbageCan::OnFrame() {
    if (!_playerCollided || _groundCollided) return;
    // Only x is overwritten; y and z are kept, so the lid still falls under gravity while it is
    // pushed.
    Vec3 velocity = canCapRigidbody->Velocity();
    velocity.x = Time::Delta() * kLidPush;
    canCapRigidbody->SetVelocity(velocity);
}

void GarbageCan::OnContactBegin(const Contact& contact) {
    // This override replaces Prop's handler, which therefore has to be called by hand.
    Prop::OnContactBegin(contact);
    NoticeGround(contact.other);
}

void GarbageCan::NoticeGround(const SceneObject& touched) {
    if (IsGround(touched)) _groundCollided = true;
}

void GarbageCan::OnBottleTouch() {
    if (std::exchange(_playerCollided, true)) return;
    CountTaskOnce();
    Audio::Play("garbage_can");
}

void GarbageCanLid::OnContactBegin(const Contact& contact) {
    // A lid with no can among its parents ignores the contact.
    if (GarbageCan* const can = Object().FindInParents<GarbageCan>()) can->NoticeGround(contact.other);
}

void CandyMachine::Describe(Fields<CandyMachine>& fields) {
    fields.Add("emitter", &CandyMachine::emitter).Add("timeToTurnOn", &CandyMachine::timeToTurnOn);
}

void CandyMachine::OnContactBegin(const Contact&) {
    emitter->Play();
    // Dividing by 1000.0 keeps fractions of a second: 2500 gives 2.5, where a whole-number
    // division would give 2.
    After(timeToTurnOn / 1000.0, [this] {
        // The emitter may have gone by the time the delay ends.
        if (emitter) emitter->Stop();
    });
}

void WallArcBreakable::Describe(Fields<WallArcBreakable>& fields) {
    fields.Add("breakableParts", &WallArcBreakable::breakableParts).Add("intactParts", &WallArcBreakable::intactParts);
}

void WallArcBreakable::OnBottleEnter() {
    for (const auto& part : breakableParts) part->SetActive(true);
    for (const auto& part : intactParts) part->SetActive(false);
    Audio::PlayAt("glass_break", Object());
}

}  // namespace game
