#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;
class SceneObject;

// Two solid colliders that touch, as one of them sees it.
struct Contact {
    SceneObject& other;  // the object of the other rigid body, or of the other collider when it has no body
    Collider& otherCollider;
    Collider& ownCollider;
    Vec3 point;
    Vec3 normal;  // away from the other collider: up for a body that lands on a floor
};

// Mixed into a component that wants to know what touches it:
//
//     class Lamp : public Component, public ContactListener { void OnContactBegin(const Contact&) override; };
//
// Each pair of colliders is reported once after the physics step, to the listeners on the collider's object and on the
// object of its rigid body, enabled or not. An object that is inactive or doomed hears nothing. A collider that is
// switched off ends its contacts; one that is destroyed ends them silently.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    // A trigger and a solid collider, of which at least one has a rigid body. Both sides are told.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
