#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

// Ready-made tweens. Each starts from the value that its target has when it starts, and ends with that target too.
namespace engine {

class Material;
class RigidBody;

enum class EAxis { X, Y, Z };

Tween TweenPosition(const Tracked* owner, Ref<SceneObject> object, Vec3 to, float seconds);
Tween TweenPosition(const Tracked* owner, Ref<SceneObject> object, EAxis axis, float to, float seconds);
Tween TweenLocalPosition(const Tracked* owner, Ref<SceneObject> object, Vec3 to, float seconds);
Tween TweenLocalPosition(const Tracked* owner, Ref<SceneObject> object, EAxis axis, float to, float seconds);

Tween TweenScale(const Tracked* owner, Ref<SceneObject> object, Vec3 to, float seconds);
Tween TweenScale(const Tracked* owner, Ref<SceneObject> object, float to, float seconds);
Tween TweenScale(const Tracked* owner, Ref<SceneObject> object, EAxis axis, float to, float seconds);

// To Euler angles, the shortest way round.
Tween TweenRotation(const Tracked* owner, Ref<SceneObject> object, Vec3 degrees, float seconds);
Tween TweenLocalRotation(const Tracked* owner, Ref<SceneObject> object, Vec3 degrees, float seconds);
// Turns by these angles about its parent's axes, whole turns included.
Tween TweenSpin(const Tracked* owner, Ref<SceneObject> object, Vec3 byDegrees, float seconds);

struct Shake {
    float strength = 10;    // degrees
    int vibrato = 10;       // swings a second
    float randomness = 90;  // degrees by which a swing may stray from straight back
    bool fadeOut = true;
};

// Ends in the rotation that it began with.
Tween ShakeRotation(const Tracked* owner, Ref<SceneObject> object, float seconds, Shake shake);

// Turns the body as a physics move, so that it carries what stands on it.
Tween TweenRotation(const Tracked* owner, Ref<RigidBody> body, Vec3 degrees, float seconds);

Tween TweenFloat(const Tracked* owner, Material& material, std::string name, float to, float seconds);
Tween TweenColor(const Tracked* owner, Material& material, Color to, float seconds);

}  // namespace engine
