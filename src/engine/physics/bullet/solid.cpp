/*
 * Drives one Bullet proxy for a rigid body component and its fixtures. Follow builds the proxy or
 * takes over a pose set by the scene; BeginStep turns the pending requests into velocities,
 * EndSubStep carries the fixtures along, and EndStep writes velocity and pose back to the
 * component. Changes to the solid parts just discard the proxy, so Follow has to run before a step
 * touches it. The proxy sits at the centre of mass, and _toCenter leads there from the object's
 * pose.
 */
#include "engine/physics/bullet/solid.h"

#include "engine/physics/bullet/fixture.h"

namespace engine {
namespace {

constexpr float kTerminalSpeed = 60;  // m/s
constexpr float kRestingSpeed = 0.1f;
constexpr float kRestingSpin = 0.3f;  // rad/s
// A kinematic move longer than this is a jump to a new place, which must not hurl what is in its way.
constexpr float kLongestMove = 0.25f;

Vec3 Limited(Vec3 vector, float length) {
    const float actual = glm::length(vector);
    // A zero vector is never longer than the limit, so there is no division by zero.
    return actual > length ? vector * (length / actual) : vector;
}

// Axis times angle, for the small turns of one step.
btVector3 Turn(const btTransform& from, const btTransform& to) {
    const btQuaternion turn = to.getRotation() * from.getRotation().inverse();
    // The vector part is the axis times the sine of half the angle, so doubling it gives nearly
    // the angle: 0.09996 for 0.1 radians. A negative w describes the long way round, and flipping
    // the sign takes the short one.
    return btVector3(turn.x(), turn.y(), turn.z()) * (turn.w() < 0 ? -2 : 2);
}

}  // namespace

Solid::Solid(Dynamics& dynamics, RigidBody& body) : _dynamics(dynamics), _body(body) {
    body._solid = this;
}

void Solid::Add(Fixture& fixture) {
    // Triggers are no part of the proxy, so they come and go without a rebuild.
    if (!fixture.IsTrigger()) Invalidate();
    _fixtures.push_back(&fixture);
}

void Solid::Remove(Fixture& fixture) {
    if (!fixture.IsTrigger()) Invalidate();
    std::erase(_fixtures, &fixture);
}

void Solid::UpdateFriction() {
    if (_proxy) _proxy->UpdateFriction();
}

void Solid::Retire() {
    _retired = true;
    // The fixtures hold a plain pointer to this body, so they must be removed before it is.
    for (Fixture* fixture : _fixtures) fixture->Retire();
}

void Solid::Follow() {
    const SceneObject& object = _body->Object();
    if (_proxy && object.PoseVersion() == _poseVersion) return;
    _poseVersion = object.PoseVersion();
    // The proxy gets its layer when it is made, so a new layer takes a new proxy.
    if (!_proxy || _proxy->Layer() != object.Layer()) return Build();
    const btTransform pose = WorldPose(object);
    // A pose that was merely rewritten, or differs by rounding, must not wake the body.
    if (!IsNear(pose, ObjectPose(), 1e-6f)) Teleport(pose);
}

void Solid::Build() {
    const RigidBody& body = *_body;
    const btTransform pose = WorldPose(body.Object());
    std::vector<Fixture*> parts;
    for (Fixture* fixture : _fixtures) {
        // Has to precede CenterOfMass, which reads the bounds of the fixtures at this pose.
        fixture->Carry(pose, true);
        if (!fixture->IsTrigger()) parts.push_back(fixture);
    }
    // For a kinematic body object and proxy coincide, so BeginMove can use the requested position
    // and rotation as they are.
    _toCenter.setOrigin(body.isKinematic ? btVector3(0, 0, 0) : pose.invXform(ToBullet(CenterOfMass())));
    const float mass = body.isKinematic ? 0 : body.Mass();
    _proxy = std::make_unique<Proxy>(_dynamics, std::move(parts), pose * _toCenter, mass, body.Object().Layer());
    _proxy->setDamping(body.linearDamping, body.angularDamping);
    _proxy->setSleepingThresholds(kRestingSpeed, kRestingSpin);
    if (body.planar) {
        _proxy->setLinearFactor(btVector3(1, 1, 0));
        _proxy->setAngularFactor(btVector3(0, 0, 1));
    }
    if (!body.isKinematic && !body.canSleep) _proxy->setActivationState(DISABLE_DEACTIVATION);
}

Vec3 Solid::CenterOfMass() const {
    const SceneObject& object = _body->Object();
    if (_body->centerOfMass) return object.ToWorld(*_body->centerOfMass);
    Vec3 moment(0);
    float volume = 0;
    for (const Fixture* fixture : _fixtures) {
        if (fixture->IsTrigger()) continue;
        const Vec3 size = fixture->Bounds().Size();
        // Each part weighs as much as its bounding box: a volume of 1 at x = 0 and one of 3 at x =
        // 2 put the centre at 1.5. Without any volume it is the object's position.
        volume += size.x * size.y * size.z;
        moment += (fixture->Bounds().Center() - object.Position()) * size.x * size.y * size.z;
    }
    return object.Position() + (volume > 0 ? moment / volume : Vec3(0));
}

btTransform Solid::ObjectPose() const {
    return _proxy->getWorldTransform() * _toCenter.inverse();
}

void Solid::Teleport(const btTransform& objectPose) {
    _proxy->Place(objectPose * _toCenter);
    _proxy->activate();
    for (Fixture* fixture : _fixtures) fixture->Carry(objectPose, true);
}

void Solid::DropForces() {
    _body->_pending.acceleration = _body->_pending.torque = Vec3(0);
}

void Solid::BeginStep(float seconds, Vec3 gravity) {
    RigidBody::Pending& pending = _body->_pending;
    if (pending.wake) _proxy->activate();
    // A requested move takes precedence: forces and impulses pending beside it are cleared unused.
    if (pending.position || pending.rotation)
        BeginMove(pending, seconds);
    else if (_proxy->IsDynamic())
        Accelerate(pending, seconds, gravity);
    pending = {};
}

void Solid::BeginMove(const RigidBody::Pending& pending, float seconds) {
    btTransform end = _moveStart = _proxy->getWorldTransform();
    if (pending.position) end.setOrigin(ToBullet(*pending.position));
    if (pending.rotation) end.setRotation(ToBullet(*pending.rotation));
    // Start and end become the same here, so the velocities below are zero. A move of 0.1 m in
    // 0.02 s gives 5 m/s instead, a move of 0.3 m none.
    if (end.getOrigin().distance(_moveStart.getOrigin()) > kLongestMove) Teleport(_moveStart = end);
    // The velocity lets contacts push what is in the way; the pose itself is set by EndSubStep.
    _proxy->setLinearVelocity((end.getOrigin() - _moveStart.getOrigin()) / seconds);
    _proxy->setAngularVelocity(Turn(_moveStart, end) / seconds);
    _moveEnd = end;
}

// The whole frame's acceleration is added at once, so that a flight is the same however many sub-steps it takes.
void Solid::Accelerate(const RigidBody::Pending& pending, float seconds, Vec3 gravity) {
    // A sleeper may still be woken by a hit during the step, and then starts from rest.
    if (!_proxy->isActive()) return;
    const RigidBody& body = *_body;
    const Vec3 acceleration = pending.acceleration + (body.useGravity ? gravity : Vec3(0));
    // Starts from the component's velocity, since a rebuilt proxy has lost its own. An impulse of
    // 10 on a mass of 2 adds 5 m/s, whatever the length of the step.
    const Vec3 velocity = body._velocity + acceleration * seconds + pending.impulse / body.Mass();
    const btVector3 angularImpulse = ToBullet(pending.angularImpulse + pending.torque * seconds);
    const btVector3 spin = ToBullet(body._angularVelocity) + _proxy->getInvInertiaTensorWorld() * angularImpulse;
    // The factors are zero along the axes that a planar body is denied.
    _proxy->setLinearVelocity(ToBullet(velocity) * _proxy->getLinearFactor());
    _proxy->setAngularVelocity(spin * _proxy->getAngularFactor());
    LimitSpeed();
}

void Solid::LimitSpeed() {
    _proxy->setLinearVelocity(ToBullet(Limited(FromBullet(_proxy->getLinearVelocity()), kTerminalSpeed)));
    _proxy->setAngularVelocity(ToBullet(Limited(FromBullet(_proxy->getAngularVelocity()), _body->maxAngularVelocity)));
}

float Solid::Approach(float seconds) const {
    return _proxy->IsDynamic() && _proxy->isActive() ? _dynamics.Approach(*_proxy, seconds) : 0;
}

void Solid::EndSubStep(float shareOfStep) {
    // The share is of the whole step: with 4 sub-steps the body is placed at 0.25, 0.5, 0.75 and
    // finally on the end itself.
    if (_moveEnd)
        _proxy->Place(Interpolate(_moveStart, *_moveEnd, shareOfStep));
    else if (!_proxy->IsDynamic() || !_proxy->isActive())
        return;
    _moved = true;
    const btTransform pose = ObjectPose();
    for (Fixture* fixture : _fixtures) fixture->Carry(pose, false);
}

void Solid::EndStep() {
    if (_moveEnd) {
        _moveEnd.reset();
        // Without this the finished move would go on pushing things in later steps that request
        // none.
        _proxy->setLinearVelocity(btVector3(0, 0, 0));
        _proxy->setAngularVelocity(btVector3(0, 0, 0));
    }
    _body->_velocity = FromBullet(_proxy->getLinearVelocity());
    _body->_angularVelocity = FromBullet(_proxy->getAngularVelocity());
    if (std::exchange(_moved, false)) WritePose();
}

void Solid::UndoParentMove() {
    // WritePose noted the version it left behind, so a different one means that something else has
    // moved the object since.
    if (_proxy->IsDynamic() && _body->Object().PoseVersion() != _poseVersion) WritePose();
}

void Solid::WritePose() {
    SceneObject& object = _body->Object();
    const btTransform pose = ObjectPose();
    object.SetPosition(FromBullet(pose.getOrigin()));
    object.SetRotation(FromBullet(pose.getRotation()));
    // Read after both setters; otherwise the next Follow would take this write for a change made
    // by the scene.
    _poseVersion = object.PoseVersion();
    for (Fixture* fixture : _fixtures) fixture->AcknowledgePose();
}

}  // namespace engine
