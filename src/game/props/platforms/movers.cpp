/*
 * Drives each platform with a tween that moves a physics body to offsets from its parent. Init is
 * the way in, from OnEnable or from a ShelfObject's pick: it makes sure of the body and calls the
 * subclass's Run, which hands bounds and times to Sweep. Sweep keeps the tween in _mover, so that
 * a new start or a disable can stop it.
 */
#include "game/props/platforms/movers.h"

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/play/world/world_control.h"

namespace game {
namespace {

constexpr float kFurthestDrift = 10;  // metres
constexpr int kMediumHandLevel = 40;
constexpr int kNarrowHandLevel = 60;
constexpr float kCollidersDelay = 1;  // seconds

const Registered<ShelfObject, HorizontalMover, VerticalMover, LawnMover, CleanerMover> registered;

}  // namespace

void ShelfObject::Describe(Fields<ShelfObject>& fields) {
    fields.Add("movers", &ShelfObject::movers);
}

void ShelfObject::OnFirstFrame() {
    Random::Game().Pick(movers)->Init();
}

void Mover::Describe(Fields<Mover>& fields) {
    fields.Add("body", &Mover::body);
}

void Mover::Init() {
    if (!body) body = Object().Get<RigidBody>();
    Run();
}

Tween Mover::Sweep(float from, float to, float seconds) {
    // The parent's position is read anew at every step, so the platform follows a parent that
    // moves. The offset runs along a world axis, whichever way the parent is turned.
    const auto moveTo = [this](float offset) { body->MovePosition(Object().Parent()->Position() + _axis * offset); };
    _mover.Kill();
    _mover = TweenFloat(this, from, to, seconds, moveTo).SetEase(Ease::InOutSine);
    return _mover;
}

void SwingingMover::Describe(Fields<SwingingMover>& fields) {
    fields.Base<Mover>()
        .Add("timeAnim", &SwingingMover::timeAnim)
        .Add("timeAnimRndBias", &SwingingMover::timeAnimRndBias)
        .Add("reverseMovement", &SwingingMover::reverseMovement)
        .Add("randomTime", &SwingingMover::randomTime);
}

void SwingingMover::Run() {
    // With timeAnim 3 and a bias of 1, one way takes between 2 and 4 seconds. The bias must stay
    // below timeAnim, or the time could reach zero or less.
    const float seconds = timeAnim + (randomTime ? Random::Game().Range(-timeAnimRndBias, timeAnimRndBias) : 0);
    Sweep(reverseMovement ? _max : _min, reverseMovement ? _min : _max, seconds).LoopForever(ELoop::Yoyo);
}

void HorizontalMover::Describe(Fields<HorizontalMover>& fields) {
    fields.Base<SwingingMover>().Add("minX", &HorizontalMover::_min).Add("maxX", &HorizontalMover::_max);
}

void HorizontalMover::Init() {
    Mover::Init();
    Object().SetLocalPosition(Vec3(0));
}

void HorizontalMover::OnFrame() {
    if (Object().LocalPosition().x <= kFurthestDrift) return;
    Log::Info("Teleport  platform");
    Object().SetLocalPosition(Vec3(0));
}

void VerticalMover::Describe(Fields<VerticalMover>& fields) {
    fields.Base<SwingingMover>().Add("minY", &VerticalMover::_min).Add("maxY", &VerticalMover::_max);
}

void PatrollingMover::Describe(Fields<PatrollingMover>& fields) {
    fields.Base<Mover>()
        .Add("minX", &PatrollingMover::_min)
        .Add("maxX", &PatrollingMover::_max)
        .Add("firstPathTime", &PatrollingMover::firstPathTime)
        .Add("secondPathTime", &PatrollingMover::secondPathTime);
}

void PatrollingMover::Run() {
    // The local x serves as the first offset, which fits Sweep's metres only under a parent that
    // is neither turned nor scaled. The second sweep begins at _max, where the first ended, so the
    // machine does not jump; with secondPathTime 4 a full round takes 8 seconds.
    Sweep(Object().LocalPosition().x, _max, firstPathTime).OnComplete([this] {
        Sweep(_max, _min, secondPathTime).LoopForever(ELoop::Yoyo);
    });
}

void PatrollingMover::OnBottleTouch() {
    if (!std::exchange(_collided, true)) Audio::PlayAt(_sound, Object());
}

void CleanerMover::Describe(Fields<CleanerMover>& fields) {
    fields.Base<PatrollingMover>()
        .Add("cleanerHand", &CleanerMover::cleanerHand)
        .Add("colliders", &CleanerMover::colliders)
        .Bindable("EnableCollidersAfterDelay", &CleanerMover::EnableCollidersAfterDelay);
}

void CleanerMover::Init() {
    UpdateHandSize();
    Mover::Init();
}

void CleanerMover::UpdateHandSize() {
    const int level = WorldControl::Instance->CurrentWorldProgressLevel();
    // Below level 40 the template's width stays. Level 45 gives an x scale of 1.5, and level 60 or
    // more gives 1.
    if (level < kMediumHandLevel) return;
    Vec3 scale = cleanerHand->LocalScale();
    scale.x = level < kNarrowHandLevel ? 1.5f : 1;
    cleanerHand->SetLocalScale(scale);
}

void CleanerMover::EnableCollidersAfterDelay() {
    After(kCollidersDelay, [this] {
        for (const auto& collider : colliders) collider->SetEnabled(true);
    });
}

}  // namespace game
