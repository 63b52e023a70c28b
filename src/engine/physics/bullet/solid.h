#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/bullet/dynamics.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// A rigid body as the simulation knows it. Pose and velocity are the component's, so its proxy can be rebuilt freely.
class Solid : public Tracked {
public:
    Solid(Dynamics& dynamics, RigidBody& body);

    static Solid* Of(const RigidBody* body) { return body ? body->_solid.Get() : nullptr; }
    const Ref<RigidBody>& Source() const { return _body; }

    void Add(Fixture& fixture);
    void Remove(Fixture& fixture);
    void Invalidate() { _proxy.reset(); }
    void UpdateFriction();
    bool IsRetired() const { return _retired; }
    void Retire();

    // One step, in this order. Without a step, DropForces follows Follow.
    void Follow();
    void DropForces();
    void BeginStep(float seconds, Vec3 gravity);
    float Approach(float seconds) const;
    void EndSubStep(float shareOfStep);
    void EndStep();
    // A parent that was moved in this step has dragged the object along; a free body is where the step left it.
    void UndoParentMove();

private:
    void Build();
    Vec3 CenterOfMass() const;
    btTransform ObjectPose() const;
    void Teleport(const btTransform& objectPose);
    void BeginMove(const RigidBody::Pending& pending, float seconds);
    void Accelerate(const RigidBody::Pending& pending, float seconds, Vec3 gravity);
    void LimitSpeed();
    void WritePose();

    Dynamics& _dynamics;
    Ref<RigidBody> _body;
    std::vector<Fixture*> _fixtures;
    std::unique_ptr<Proxy> _proxy;
    btTransform _toCenter = btTransform::getIdentity();  // from the object to the centre of mass
    btTransform _moveStart;
    std::optional<btTransform> _moveEnd;  // of a kinematic body, during a step
    uint32_t _poseVersion = 0;
    bool _moved = false;
    bool _retired = false;
};

}  // namespace engine
