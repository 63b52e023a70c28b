#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/bullet/geometry.h"

class btCompoundShape;
class btPersistentManifold;

namespace engine {

class Dynamics;
class Fixture;
struct PhysicsSettings;

// One solid in Bullet's world, for as long as it lives: a piece of scenery, or the colliders of a rigid body.
class Proxy : public btRigidBody {
public:
    // The parts stay where they are now relative to `pose`, the centre of mass. Mass 0: only code moves it.
    Proxy(Dynamics& dynamics, std::vector<Fixture*> parts, const btTransform& pose, float mass, ELayer layer);
    ~Proxy() override;

    bool IsDynamic() const { return getInvMass() > 0; }
    ELayer Layer() const { return _layer; }
    Fixture& Part(int shapeIndex) const { return *_parts[_compound ? shapeIndex : 0]; }
    WorldBounds Bounds() const { return BoundsOf(*getCollisionShape(), getWorldTransform()); }
    // The furthest that any point of it gets in that time.
    float Travel(float seconds) const;

    void Place(const btTransform& pose);
    void UpdateFriction();

private:
    btCollisionShape& AssembleShape(const btTransform& pose);

    Dynamics& _dynamics;
    std::vector<Fixture*> _parts;
    std::unique_ptr<btCompoundShape> _compound;
    ELayer _layer;
    float _radius = 0;
};

// Bullet's world, set up to replay exactly and stepped by hand. It has no gravity: bodies bring their own.
class Dynamics {
public:
    explicit Dynamics(const PhysicsSettings& settings);
    ~Dynamics();

    bool Interact(ELayer a, ELayer b) const { return _layerMasks[static_cast<int>(a)] >> static_cast<int>(b) & 1; }

    void Advance(float seconds);
    std::span<btPersistentManifold* const> Manifolds() const;
    // How far the body and whatever it may hit can close in on each other in that time; 0 when nothing is near.
    float Approach(const Proxy& body, float seconds) const;

private:
    friend class Proxy;
    struct Machinery;

    bool Collide(const Proxy& a, const Proxy& b) const;
    void WakeAround(const Proxy& proxy) const;

    std::array<uint32_t, 32> _layerMasks{};
    std::unique_ptr<Machinery> _machinery;
};

}  // namespace engine
