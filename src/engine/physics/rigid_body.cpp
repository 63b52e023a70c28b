/*
 * Gathers what code asks of a body until the physics step takes it up. Forces, impulses and a
 * kinematic body's moves wait in _pending, velocities are written straight to their fields, and
 * teleports go at once to the object's pose. Disabling the body retires its solid and forgets both
 * speed and requests.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/registry.h"

namespace engine {

static const Registered<RigidBody> registered;

void RigidBody::Describe(Fields<RigidBody>& fields) {
    fields.Add("isKinematic", &RigidBody::isKinematic)
        .Add("useGravity", &RigidBody::useGravity)
        .Add("planar", &RigidBody::planar)
        .Add("canSleep", &RigidBody::canSleep)
        .Add("mass", &RigidBody::mass)
        .Add("linearDamping", &RigidBody::linearDamping)
        .Add("angularDamping", &RigidBody::angularDamping)
        .Add("maxAngularVelocity", &RigidBody::maxAngularVelocity)
        .Add("centerOfMass", &RigidBody::centerOfMass);
}

void RigidBody::SetKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    _velocity = _angularVelocity = Vec3(0);
    // A move that was still to come is made now, so that a body let go at the end of a tween starts from its end.
    const Pending pending = std::exchange(_pending, {});
    // Only the moves are carried out; forces, impulses and the wake request went with the emptied
    // _pending.
    if (pending.position) SetPosition(*pending.position);
    if (pending.rotation) SetRotation(*pending.rotation);
    if (_solid) _solid->Invalidate();
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (isKinematic) return;
    _velocity = velocity;
    Disturb();
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (isKinematic) return;
    _angularVelocity = angularVelocity;
    Disturb();
}

void RigidBody::SetMaxAngularVelocity(float limit) {
    maxAngularVelocity = std::abs(limit);
}

void RigidBody::AddForce(Vec3 force) {
    // Mass() is at least 0.001, so a mass of 0 does not divide by zero; a force of 10 on a mass of
    // 2 adds an acceleration of 5.
    AddAcceleration(force / Mass());
}

void RigidBody::AddAcceleration(Vec3 acceleration) {
    Disturb().acceleration += acceleration;
}

void RigidBody::AddTorque(Vec3 torque) {
    Disturb().torque += torque;
}

void RigidBody::AddImpulse(Vec3 impulse) {
    Disturb().impulse += impulse;
}

void RigidBody::AddAngularImpulse(Vec3 impulse) {
    Disturb().angularImpulse += impulse;
}

void RigidBody::MovePosition(Vec3 position) {
    if (!isKinematic) return SetPosition(position);
    // A later call before the step replaces this target, whereas forces and impulses add up.
    _pending.position = position;
}

void RigidBody::MoveRotation(Quat rotation) {
    if (isKinematic) {
        _pending.rotation = rotation;
    } else {
        SetRotation(rotation);
        SetAngularVelocity(Vec3(0));
    }
}

void RigidBody::SetPosition(Vec3 position) {
    // An older target must go, or the next step would still move the body there.
    _pending.position.reset();
    Object().SetPosition(position);
}

void RigidBody::SetRotation(Quat rotation) {
    _pending.rotation.reset();
    Object().SetRotation(rotation);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Current().Admit(*this);
}

void RigidBody::OnDisable() {
    if (_solid) _solid->Retire();
    _velocity = _angularVelocity = Vec3(0);
    _pending = {};
}

RigidBody::Pending& RigidBody::Disturb() {
    _pending.wake = true;
    return _pending;
}

}  // namespace engine
