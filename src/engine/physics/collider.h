#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class btConvexShape;

namespace engine {

class AssetNode;
class Fixture;
class RigidBody;

// A box along the world's axes.
struct WorldBounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Overlaps(const WorldBounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    bool operator==(const WorldBounds&) const = default;
};

// A convex shape that follows its object's pose and scale. It is part of the nearest rigid body on or above its
// object; without one it is scenery, which may still be moved but gives no speed to what stands on it.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    Vec3 Center() const { return center; }
    // The frictions of two colliders are multiplied. A rigid body has that of its first collider.
    float Friction() const { return friction; }
    void SetFriction(float value);

    RigidBody* Body() const;
    WorldBounds Bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Reshape();

private:
    friend class Fixture;

    // Around the centre, at that scale.
    virtual std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const = 0;

    bool isTrigger = false;
    Vec3 center{0};
    float friction = 0.7f;

    Ref<Fixture> _fixture;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 localSize);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
};

// Stands along its object's y axis.
class CylinderCollider : public Collider {
public:
    static void Describe(Fields<CylinderCollider>& fields);

private:
    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 1;
};

// The hull of four or more points: a roof, a ramp, a parasol.
class ConvexCollider : public Collider {
public:
    static void Describe(Fields<ConvexCollider>& fields);

private:
    // Checks its count as it is read.
    struct Points : std::vector<Vec3> {};
    friend void Read(const AssetNode& node, Points& points);

    std::unique_ptr<btConvexShape> MakeShape(Vec3 scale) const override;

    Points points;
};

}  // namespace engine
