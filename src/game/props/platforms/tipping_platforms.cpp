/*
 * Turns a platform by tween once the bottle touches it or, for a chair set so, leaves it. A flag
 * in each class lets only the first such event start the turn. The shelf stops at its angle,
 * whereas the chair and the barrow are handed to physics by TiltAndLetGo. Shelf and chair return
 * to their start on a revive or when disabled.
 */
#include "game/props/platforms/tipping_platforms.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/props/loose_objects.h"

namespace game {
namespace {

constexpr float kBarrowYaw = -90;

const Registered<BreakRightMover, FaillingChair, WheelBarrow> registered;

// The body has to be kinematic during the turn, so that gravity does not work against the tween;
// completion sets it free.
Tween TiltAndLetGo(const Prop* owner, Ref<RigidBody> body, Vec3 degrees, float seconds) {
    return TweenRotation(owner, body, degrees, seconds).OnComplete([body] { body->SetKinematic(false); });
}

}  // namespace

void BreakRightMover::Describe(Fields<BreakRightMover>& fields) {
    fields.Add("booksShelf", &BreakRightMover::booksShelf)
        .Add("body", &BreakRightMover::body)
        .Add("angleTurn", &BreakRightMover::angleTurn)
        .Add("timeAnim", &BreakRightMover::timeAnim);
}

void BreakRightMover::OnCreate() {
    if (!body) body = Object().Get<RigidBody>();
    ResetOnRevive(&BreakRightMover::ResetEverything);
}

void BreakRightMover::Init() {
    // An unfinished turn is stopped first, or its next step would tip the shelf again after it was
    // set level.
    _tweenRot.Kill();
    body->SetRotation(kNoRotation);
    _triggered = false;
}

void BreakRightMover::OnBottleTouch() {
    if (!std::exchange(_triggered, true)) MovePlatform();
}

void BreakRightMover::MovePlatform() {
    if (booksShelf) booksShelf->UnfreezeBooks();
    Audio::Play("wood_shelf_02");
    CountTaskOnce();
    const auto turnTo = [this](float angle) { body->MoveRotation(FromEuler({0, 0, angle})); };
    // OutSine starts fast and slows down: with -30 degrees in 3 seconds, the shelf is already at
    // about -21 after 1.5.
    _tweenRot = TweenFloat(this, 0.0f, angleTurn, timeAnim, turnTo).SetEase(Ease::OutSine);
}

void BreakRightMover::ResetEverything() {
    Init();
    CountTaskAgain();
}

void FaillingChair::Describe(Fields<FaillingChair>& fields) {
    fields.Add("rotation", &FaillingChair::rotation)
        .Add("time", &FaillingChair::time)
        .Add("whenToRotate", &FaillingChair::whenToRotate);
}

void FaillingChair::OnCreate() {
    _body = Object().Get<RigidBody>();
    _startPosition = Object().LocalPosition();
    ResetOnRevive(&FaillingChair::ResetEverything);
}

void FaillingChair::OnBottleTouch() {
    if (whenToRotate != WhenToRotate::OnContactStart) return;
    DoRotation();
    CountTaskOnce();
}

void FaillingChair::OnBottleLeave() {
    if (whenToRotate == WhenToRotate::OnContactEnd) DoRotation();
}

void FaillingChair::DoRotation() {
    if (!std::exchange(_inRotate, true)) _tweener = TiltAndLetGo(this, _body, rotation, time);
}

void FaillingChair::ResetEverything() {
    _tweener.Kill();
    _inRotate = false;
    _body->SetKinematic(true);
    _body->SetRotation(kNoRotation);
    // A chair that was let go has also moved, so its place is restored along with its rotation.
    Object().SetLocalPosition(_startPosition);
}

void WheelBarrow::Describe(Fields<WheelBarrow>& fields) {
    fields.Add("thisRigidbody", &WheelBarrow::thisRigidbody)
        .Add("rotation", &WheelBarrow::rotation)
        .Add("time", &WheelBarrow::time);
}

void WheelBarrow::OnBottleTouch() {
    // The target is a whole rotation, so the yaw of -90 is given again; with 0 there the barrow
    // would swing round as it tips.
    if (!std::exchange(_inRotate, true)) TiltAndLetGo(this, thisRigidbody, {rotation, kBarrowYaw, 0}, time);
}

}  // namespace game
