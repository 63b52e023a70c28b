/*
 * Converts between the engine's vectors and quaternions and Bullet's, and declares the helpers for
 * poses, world bounds and gaps that the simulation code builds on.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/collider.h"

class btCollisionShape;

namespace engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    // The engine's quaternion is constructed with w first, Bullet's with w last; swapping the
    // order would still compile and give wrong rotations.
    return {q.w(), q.x(), q.y(), q.z()};
}

// Without its scale.
btTransform WorldPose(const SceneObject& object);
btTransform Interpolate(const btTransform& from, const btTransform& to, float t);
bool IsNear(const btTransform& a, const btTransform& b, float tolerance);

WorldBounds BoundsOf(const btCollisionShape& shape, const btTransform& pose);
WorldBounds Union(const WorldBounds& a, const WorldBounds& b);
// Widens the box by the margin on all six sides.
WorldBounds Grown(const WorldBounds& bounds, float margin);

// The distance between two shapes; 0 or less when they overlap.
float Gap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB);

}  // namespace engine
