/*
 * Pose and bounds arithmetic shared by the fixtures, bodies and touch tests, ending in an exact
 * distance query between two convex shapes.
 */
#include "engine/physics/bullet/geometry.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

btTransform WorldPose(const SceneObject& object) {
    return btTransform(ToBullet(object.Rotation()), ToBullet(object.Position()));
}

btTransform Interpolate(const btTransform& from, const btTransform& to, float t) {
    // Hands back the end itself, so the last sub-step of a move lands on its target without
    // rounding.
    if (t >= 1) return to;
    const Quat rotation = glm::slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), t);
    return btTransform(ToBullet(rotation), from.getOrigin().lerp(to.getOrigin(), t));
}

bool IsNear(const btTransform& a, const btTransform& b, float tolerance) {
    for (int row = 0; row < 3; ++row)
        if (a.getBasis()[row].distance(b.getBasis()[row]) > tolerance) return false;
    return a.getOrigin().distance(b.getOrigin()) <= tolerance;
}

WorldBounds BoundsOf(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

WorldBounds Union(const WorldBounds& a, const WorldBounds& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

WorldBounds Grown(const WorldBounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

float Gap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result)) return 0;
    // The solver measures the shapes without their margins: cores 0.05 apart with margins of 0.04
    // each give -0.03, an overlap.
    return result.distance - a.getMargin() - b.getMargin();
}

}  // namespace engine
