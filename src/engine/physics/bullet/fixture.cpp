/*
 * Gives a scene collider a convex shape and a world pose, and follows the scene from there. With a
 * body, the pose comes from the body through a fixed offset; a solid collider without one gets an
 * immovable proxy of its own. A change the offset or shape cannot absorb retires the fixture.
 * Carry widens the swept bounds until Settle, while Jump collapses them to one place.
 */
#include "engine/physics/bullet/fixture.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/bullet/solid.h"

namespace engine {
namespace {

// Above the rounding of a position a kilometre into a run.
constexpr float kTolerance = 0.001f;

}  // namespace

Fixture::Fixture(Dynamics& dynamics, Collider& collider)
    : _object(collider.Object()),
      _poseVersion(_object.PoseVersion()),
      _trigger(collider.IsTrigger()),
      _layer(_object.Layer()),
      _solid(Solid::Of(collider.Body())),
      _collider(collider),
      _scale(_object.WorldScale()),
      _shape(collider.MakeShape(_scale)) {
    collider._fixture = this;
    Jump(PoseOf(collider));
    if (_solid) {
        // Measured from the body's object, not its centre of mass, because Carry is given the
        // object's pose.
        _offset = WorldPose(_solid->Source()->Object()).inverseTimes(_pose);
        _solid->Add(*this);
    } else if (!_trigger) {
        _scenery = std::make_unique<Proxy>(dynamics, std::vector{this}, _pose, 0, _layer);
    }
}

Fixture::~Fixture() {
    if (_solid) _solid->Remove(*this);
}

btTransform Fixture::PoseOf(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return btTransform(ToBullet(object.Rotation()), ToBullet(object.ToWorld(collider.Center())));
}

void Fixture::Settle() {
    _moved = false;
    _startPose = _pose;
    _sweptBounds = _bounds;
}

void Fixture::UpdateFriction() {
    if (_scenery) _scenery->UpdateFriction();
    if (_solid) _solid->UpdateFriction();
}

void Fixture::Carry(const btTransform& bodyPose, bool teleported) {
    // A teleport has no way between its two places, so triggers lying there are not entered.
    if (teleported) return Jump(bodyPose * _offset);
    _pose = bodyPose * _offset;
    _bounds = BoundsOf(*_shape, _pose);
    _sweptBounds = Union(_sweptBounds, _bounds);
    _moved = true;
}

void Fixture::FollowChange() {
    AcknowledgePose();
    if (!KeepsItsShape()) return Retire();
    if (_solid) return;
    const btTransform pose = PoseOf(*_collider);
    if (pose == _pose) return;
    Jump(pose);
    if (_scenery) _scenery->Place(pose);
}

bool Fixture::KeepsItsShape() const {
    const RigidBody* body = _collider->Body();
    if (_object.Layer() != _layer || Solid::Of(body) != _solid) return false;
    if (glm::distance(_object.WorldScale(), _scale) > kTolerance) return false;
    // Moving the body with its children leaves this offset alone; moving the collider within the
    // body changes it, and the compound has to be rebuilt.
    return !_solid || IsNear(WorldPose(body->Object()).inverseTimes(PoseOf(*_collider)), _offset, kTolerance);
}

void Fixture::Jump(const btTransform& pose) {
    _startPose = _pose = pose;
    _sweptBounds = _bounds = BoundsOf(*_shape, pose);
    _moved = true;
}

}  // namespace engine
