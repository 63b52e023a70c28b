#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

class Solid;

// Moves its object, with the colliders on and below it as one solid.
//
// The object's pose is the body's pose: setting it, or moving one of its parents, teleports the body and keeps its
// velocity. That is how a carrier takes a body along. Velocities are in world space, in metres and radians a second.
class RigidBody : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    // A kinematic body is moved only by code. Becoming one stops the body.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);
    float Mass() const { return std::max(mass, 0.001f); }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 angularVelocity);
    void SetMaxAngularVelocity(float limit);  // its sign does not count

    // These act during the next physics step, and are dropped when a paused frame has none.
    void AddForce(Vec3 force);
    void AddAcceleration(Vec3 acceleration);
    void AddTorque(Vec3 torque);
    // These change the velocity at the start of the next step.
    void AddImpulse(Vec3 impulse);
    void AddAngularImpulse(Vec3 impulse);

    // A kinematic body travels there during the next step, pushing and carrying what it touches.
    // Any other body is put there at once, and MoveRotation stops its spin.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    Vec3 Position() const { return Object().Position(); }
    Quat Rotation() const { return Object().Rotation(); }
    // Teleport, and give up a move that is still to come.
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

private:
    friend class Solid;

    // What has been asked of the body since the last step.
    struct Pending {
        Vec3 acceleration{0};
        Vec3 torque{0};
        Vec3 impulse{0};
        Vec3 angularImpulse{0};
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        bool wake = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    Pending& Disturb();

    bool isKinematic = false;
    bool useGravity = true;
    bool planar = false;  // moves only along x and y, and turns only about z
    bool canSleep = true;
    float mass = 1;  // kilograms
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float maxAngularVelocity = 7;
    std::optional<Vec3> centerOfMass;  // local; by default the middle of its colliders

    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
    Pending _pending;
    Ref<Solid> _solid;
};

}  // namespace engine
