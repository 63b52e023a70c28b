/*
 * Builds the ready-made tweens for scene objects, bodies and materials on top of the general
 * makers. Each one supplies a getter that is read when the tween starts and a setter that is
 * called as it plays, and names the thing it changes as the target, so the tween ends with it and
 * KillTweens can find it. Moves, scales and turns share three helpers that take member function
 * pointers, while spins and shakes compute their own rotation from the progress.
 */
#include "engine/animation/tweens.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"

namespace engine {
namespace {

// A vector of a scene object.
struct Access {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr Access kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Access kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Access kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

Tween TweenWhole(const Tracked* owner, Ref<SceneObject> object, Access access, Vec3 to, float seconds) {
    const auto get = [=] { return (*object.*access.get)(); };
    return TweenVec3(owner, get, to, seconds, [=](Vec3 value) { (*object.*access.set)(value); }).SetTarget(object);
}

Tween TweenAxis(const Tracked* owner, Ref<SceneObject> object, Access access, EAxis axis, float to, float seconds) {
    const auto get = [=] { return (*object.*access.get)()[static_cast<int>(axis)]; };
    const auto set = [=](float value) {
        // Read afresh at each update, so only one axis is written from the tween. Tweens on the
        // other axes of the same vector can run at the same time.
        Vec3 whole = (*object.*access.get)();
        whole[static_cast<int>(axis)] = value;
        (*object.*access.set)(whole);
    };
    return TweenFloat(owner, get, to, seconds, set).SetTarget(object);
}

// The getter and setter are passed in, so one body serves world and local rotation of an object as
// well as the physics move of a body.
template <class Target>
Tween TweenTurn(const Tracked* owner, Ref<Target> target, Quat (Target::*get)() const, void (Target::*set)(Quat),
                Vec3 degrees, float seconds) {
    const auto start = [=] { return (*target.*get)(); };
    const auto turn = [=](Quat rotation) { (*target.*set)(rotation); };
    return TweenQuat(owner, start, FromEuler(degrees), seconds, turn).SetTarget(target);
}

// Euler offsets from rest to rest. Each swing goes roughly against the one before, mostly about z, which shows best.
std::vector<Vec3> Swings(Shake shake, float seconds) {
    // 10 swings a second for 0.5 s gives a count of 5 and so 6 entries, the first and last at
    // rest. The minimum of 2 leaves at least one real swing, even for a very short shake.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
    std::vector<Vec3> swings(count + 1, Vec3(0));
    for (int i = 1; i < count; ++i) {
        // Halved because two neighbouring swings can stray to opposite sides: with a randomness of
        // 90 each strays by up to 45 degrees, so together they are at most 90 from straight back.
        const float stray = glm::radians(Random::Cosmetic().Range(-shake.randomness, shake.randomness)) / 2;
        // With a count of 5 the swings have strengths of 1, 0.8, 0.6 and 0.4 before the final
        // rest.
        const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(count) : 1;
        swings[i] = Vec3(0, std::sin(stray), std::cos(stray)) * (i % 2 == 0 ? -fade : fade) * shake.strength;
    }
    return swings;
}

// Needs at least two entries, which Swings guarantees. With 6 entries, t = 0.5 gives place 2.5,
// halfway between entries 2 and 3.
Vec3 SwingAt(const std::vector<Vec3>& swings, float t) {
    const float place = Clamp01(t) * static_cast<float>(swings.size() - 1);
    // At t = 1 the place is the last entry, which has no successor. Capping the index at 4 of 6
    // entries blends fully into entry 5 instead of reading past the end.
    const size_t index = std::min(static_cast<size_t>(place), swings.size() - 2);
    return Lerp(swings[index], swings[index + 1], Eased(Ease::Smooth, place - static_cast<float>(index)));
}

}  // namespace

Tween TweenPosition(const Tracked* owner, Ref<SceneObject> object, Vec3 to, float seconds) {
    return TweenWhole(owner, object, kPosition, to, seconds);
}

Tween TweenPosition(const Tracked* owner, Ref<SceneObject> object, EAxis axis, float to, float seconds) {
    return TweenAxis(owner, object, kPosition, axis, to, seconds);
}

Tween TweenLocalPosition(const Tracked* owner, Ref<SceneObject> object, Vec3 to, float seconds) {
    return TweenWhole(owner, object, kLocalPosition, to, seconds);
}

Tween TweenLocalPosition(const Tracked* owner, Ref<SceneObject> object, EAxis axis, float to, float seconds) {
    return TweenAxis(owner, object, kLocalPosition, axis, to, seconds);
}

Tween TweenScale(const Tracked* owner, Ref<SceneObject> object, Vec3 to, float seconds) {
    return TweenWhole(owner, object, kScale, to, seconds);
}

Tween TweenScale(const Tracked* owner, Ref<SceneObject> object, float to, float seconds) {
    return TweenScale(owner, object, Vec3(to), seconds);
}

Tween TweenScale(const Tracked* owner, Ref<SceneObject> object, EAxis axis, float to, float seconds) {
    return TweenAxis(owner, object, kScale, axis, to, seconds);
}

Tween TweenRotation(const Tracked* owner, Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return TweenTurn(owner, object, &SceneObject::Rotation, &SceneObject::SetRotation, degrees, seconds);
}

Tween TweenLocalRotation(const Tracked* owner, Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return TweenTurn(owner, object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, degrees, seconds);
}

// Each update goes through MoveRotation instead of setting the rotation outright.
Tween TweenRotation(const Tracked* owner, Ref<RigidBody> body, Vec3 degrees, float seconds) {
    return TweenTurn(owner, body, &RigidBody::Rotation, &RigidBody::MoveRotation, degrees, seconds);
}

Tween TweenSpin(const Tracked* owner, Ref<SceneObject> object, Vec3 byDegrees, float seconds) {
    // Scales the angles by the progress instead of blending two rotations, because a blend takes
    // the short way and would show no movement for 360 degrees. The offset multiplies from the
    // left, which makes it turn about the parent's axes.
    const auto begin = [=] {
        return
            [=, from = object->LocalRotation()](float t) { object->SetLocalRotation(FromEuler(byDegrees * t) * from); };
    };
    return TweenProgress(owner, seconds, begin).SetTarget(object);
}

Tween ShakeRotation(const Tracked* owner, Ref<SceneObject> object, float seconds, Shake shake) {
    // The swings are drawn when the shake starts, and later loops or restarts repeat them. Their
    // offset multiplies from the right, so it turns about the object's own axes, and the last
    // entry is zero, which brings back `rest`.
    const auto begin = [=] {
        return [object, rest = object->LocalRotation(), swings = Swings(shake, seconds)](float t) {
            object->SetLocalRotation(rest * FromEuler(SwingAt(swings, t)));
        };
    };
    // Linear keeps the swings evenly spaced; the default OutQuad would crowd them into the
    // beginning.
    return TweenProgress(owner, seconds, begin).SetEase(Ease::Linear).SetTarget(object);
}

Tween TweenFloat(const Tracked* owner, Material& material, std::string name, float to, float seconds) {
    // The material is captured by reference, so the tween must not outlast it. SetTarget below
    // sees to that: the state checks that its target is alive before it calls these. The name is
    // copied, as the parameter is gone by then.
    const auto get = [&material, name] { return material.GetFloat(name); };
    const auto set = [&material, name](float value) { material.SetFloat(name, value); };
    return TweenFloat(owner, get, to, seconds, set).SetTarget(material);
}

Tween TweenColor(const Tracked* owner, Material& material, Color to, float seconds) {
    const auto get = [&material] { return material.GetColor(); };
    return TweenColor(owner, get, to, seconds, [&material](Color color) { material.SetColor(color); })
        .SetTarget(material);
}

}  // namespace engine
