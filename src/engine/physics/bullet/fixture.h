#pragma once

#include <memory>

#include "engine/physics/bullet/dynamics.h"

namespace engine {

class Solid;

// A collider as the simulation knows it. Only its pose can change: for anything else it is retired and made anew.
class Fixture : public Tracked {
public:
    Fixture(Dynamics& dynamics, Collider& collider);
    ~Fixture() override;

    static Fixture* Of(const Ref<Collider>& collider) { return collider ? collider->_fixture.Get() : nullptr; }
    static btTransform PoseOf(const Collider& collider);

    const Ref<Collider>& Source() const { return _collider; }
    btConvexShape& Shape() const { return *_shape; }
    Solid* Body() const { return _solid; }
    bool IsTrigger() const { return _trigger; }
    ELayer Layer() const { return _layer; }

    const btTransform& Pose() const { return _pose; }
    const WorldBounds& Bounds() const { return _bounds; }
    // Its way since the last Settle.
    bool HasMoved() const { return _moved; }
    const btTransform& StartPose() const { return _startPose; }
    const WorldBounds& SweptBounds() const { return _sweptBounds; }
    void Settle();

    bool IsRetired() const { return _retired; }
    void Retire() { _retired = true; }
    void UpdateFriction();

    // Takes in what has happened to its object since the last step.
    void Follow() {
        if (!_retired && _object.PoseVersion() != _poseVersion) FollowChange();
    }
    // For its body, which has moved to that pose or been put there.
    void Carry(const btTransform& bodyPose, bool teleported);
    void AcknowledgePose() { _poseVersion = _object.PoseVersion(); }

private:
    void FollowChange();
    bool KeepsItsShape() const;
    void Jump(const btTransform& pose);

    const SceneObject& _object;  // gone only after the fixture is retired
    uint32_t _poseVersion;
    bool _retired = false;
    bool _moved = true;
    bool _trigger;
    ELayer _layer;
    WorldBounds _bounds;
    WorldBounds _sweptBounds;
    Solid* _solid;

    Ref<Collider> _collider;
    Vec3 _scale;
    btTransform _pose;
    btTransform _startPose;
    btTransform _offset;  // from its body's object
    std::unique_ptr<btConvexShape> _shape;
    std::unique_ptr<Proxy> _scenery;
};

}  // namespace engine
