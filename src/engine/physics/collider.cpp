/*
 * Turns the sizes set on collider components into Bullet convex shapes and ties the components to
 * the physics world. Enabling a collider admits it to the current world. Disabling it, or changing
 * its trigger flag or box size, retires the fixture it holds, while a new friction only updates
 * that fixture. MakeShape applies the object's scale itself, so the shapes come out in world
 * units.
 */
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<BoxCollider, SphereCollider, CylinderCollider, ConvexCollider> registered;

constexpr float kSmallestHalfSize = 0.001f;
constexpr float kMargin = 0.01f;       // boxes and cylinders keep it inside their size
constexpr float kHullMargin = 0.004f;  // a hull grows by it

template <class Shape>
std::unique_ptr<btConvexShape> MakeWithHalfSize(Vec3 halfSize) {
    // A mirrored or flat object still gets a solid shape: size (2, 0, 1) at scale (-1, 1, 1)
    // becomes half sizes (1, 0.001, 0.5).
    halfSize = glm::max(glm::abs(halfSize), kSmallestHalfSize);
    auto shape = std::make_unique<Shape>(ToBullet(halfSize));
    // The margin may take at most half of the thinnest half size: it is 0.01 for 0.5, but 0.0005
    // for 0.001.
    shape->setMargin(std::min({kMargin, halfSize.x / 2, halfSize.y / 2, halfSize.z / 2}));
    return shape;
}

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::isTrigger).Add("center", &Collider::center).Add("friction", &Collider::friction);
}

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(isTrigger, trigger) != trigger) Reshape();
}

void Collider::SetFriction(float value) {
    if (std::exchange(friction, value) != value && _fixture) _fixture->UpdateFriction();
}

RigidBody* Collider::Body() const {
    // A disabled body is passed over, so the collider then falls to the next enabled one further
    // up.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (RigidBody* body = object->Find<RigidBody>(); body && body->IsEnabled()) return body;
    return nullptr;
}

WorldBounds Collider::Bounds() const {
    // Built afresh from the present scale and pose, so it needs no fixture.
    return BoundsOf(*MakeShape(Object().WorldScale()), Fixture::PoseOf(*this));
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Admit(*this);
}

void Collider::OnDisable() {
    Reshape();
}

void Collider::Reshape() {
    if (_fixture) _fixture->Retire();
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>().Add("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 localSize) {
    size = localSize;
    Reshape();
}

std::unique_ptr<btConvexShape> BoxCollider::MakeShape(Vec3 scale) const {
    return MakeWithHalfSize<btBoxShape>(size * scale * 0.5f);
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>().Add("radius", &SphereCollider::radius);
}

std::unique_ptr<btConvexShape> SphereCollider::MakeShape(Vec3 scale) const {
    const Vec3 radii = glm::abs(scale * radius);
    // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 3, 2) gives
    // 1.5.
    return std::make_unique<btSphereShape>(std::max({radii.x, radii.y, radii.z, kSmallestHalfSize}));
}

void CylinderCollider::Describe(Fields<CylinderCollider>& fields) {
    fields.Base<Collider>().Add("radius", &CylinderCollider::radius).Add("height", &CylinderCollider::height);
}

std::unique_ptr<btConvexShape> CylinderCollider::MakeShape(Vec3 scale) const {
    // The base stays round: radius 0.5 at scale (2, 1, 4) gives 2 both ways.
    const float across = radius * std::max(std::abs(scale.x), std::abs(scale.z));
    return MakeWithHalfSize<btCylinderShape>({across, height * scale.y / 2, across});
}

void ConvexCollider::Describe(Fields<ConvexCollider>& fields) {
    fields.Base<Collider>().Add("points", &ConvexCollider::points);
}

void Read(const AssetNode& node, ConvexCollider::Points& points) {
    // Without the cast this call would pick this same overload and recurse without end.
    Read(node, static_cast<std::vector<Vec3>&>(points));
    if (points.size() < 4) node.Fail("a hull needs at least 4 points");
}

std::unique_ptr<btConvexShape> ConvexCollider::MakeShape(Vec3 scale) const {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    // False puts off the bounds, which recalcLocalAabb then works out once for all points.
    for (const Vec3& point : points) hull->addPoint(ToBullet(point * scale), false);
    // A collider that was given no points becomes a single point at its centre.
    if (points.empty()) hull->addPoint(btVector3(0, 0, 0), false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace engine
