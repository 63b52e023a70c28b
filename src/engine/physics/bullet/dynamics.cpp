/*
 * Runs a Bullet world that each Proxy enters when built and leaves when destroyed, so the Dynamics
 * must outlive its proxies. The settings become layer masks once, at construction; the pair
 * filter, the approach estimate and the waking of neighbours all consult them. Searches for
 * neighbours ask the broadphase, whose boxes must therefore be current: a step refreshes those of
 * active bodies, and Place refreshes its own.
 */
#include "engine/physics/bullet/dynamics.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/bullet/fixture.h"
#include "engine/physics/physics_settings.h"

namespace engine {
namespace {

constexpr int kSolverIterations = 30;
constexpr int kPoolSize = 256;      // pairs in touch at one time; more come from the heap
constexpr float kNearness = 0.03f;  // metres

// Its single step leaves kinematic bodies with the velocities that they were given. The public one would work them
// out itself, and collide their end pose with everyone else's start pose.
class World : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::internalSingleStepSimulation;
};

// Valid for every entry, as only the constructor of Proxy adds bodies to this world.
Proxy& ProxyOf(const btBroadphaseProxy* entry) {
    return static_cast<Proxy&>(*static_cast<btCollisionObject*>(entry->m_clientObject));
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

// Finds candidates by box alone: their shapes may not touch the bounds, and a proxy that searches
// around itself is found too.
template <class Visitor>
void VisitWithin(btBroadphaseInterface& broadphase, const WorldBounds& bounds, Visitor visitor) {
    struct Callback : btBroadphaseAabbCallback {
        explicit Callback(Visitor& visitor) : visit(visitor) {}
        bool process(const btBroadphaseProxy* entry) override {
            visit(ProxyOf(entry));
            return true;
        }
        Visitor& visit;
    } callback(visitor);
    broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), callback);
}

}  // namespace

// The world points at the members above it, so it comes last: built after them and destroyed
// before them. As the filter callback, this replaces Bullet's own groups and masks.
struct Dynamics::Machinery : btOverlapFilterCallback {
    explicit Machinery(const Dynamics& dynamics) : owner(dynamics) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return owner.Collide(ProxyOf(a), ProxyOf(b));
    }

    const Dynamics& owner;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    World world{&dispatcher, &broadphase, &solver, &configuration};
};

Dynamics::Dynamics(const PhysicsSettings& settings) : _machinery(std::make_unique<Machinery>(*this)) {
    // Bit b of mask a tells whether the layers meet: if 2 and 5 do, _layerMasks[2] has bit 5 set.
    for (size_t a = 0; a < _layerMasks.size(); ++a)
        for (size_t b = 0; b < _layerMasks.size(); ++b)
            _layerMasks[a] |= uint32_t{settings.Interact(static_cast<ELayer>(a), static_cast<ELayer>(b))} << b;

    World& world = _machinery->world;
    world.setGravity(btVector3(0, 0, 0));
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(_machinery.get());
    world.getSolverInfo().m_numIterations = kSolverIterations;
    // Overlaps are undone without adding speed, however shallow: a landing must not bounce.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    // Otherwise bodies elsewhere in the level change the order of the contacts, and with it a run.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    _machinery->dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
}

Dynamics::~Dynamics() = default;

// One step of exactly this length, without the substeps and the clearing of forces that
// stepSimulation adds.
void Dynamics::Advance(float seconds) {
    _machinery->world.internalSingleStepSimulation(seconds);
}

// A view of the dispatcher's own array, outdated by the next step or removal of a body. A manifold
// may hold no contacts.
std::span<btPersistentManifold* const> Dynamics::Manifolds() const {
    return {_machinery->dispatcher.getInternalManifoldPointer(),
            static_cast<size_t>(_machinery->dispatcher.getNumManifolds())};
}

// Adds up both travels whatever their directions, and keeps the largest sum. A body that travels
// 0.2 beside two that travel 0.1 and 0.3 gets 0.5.
float Dynamics::Approach(const Proxy& body, float seconds) const {
    const float travel = body.Travel(seconds);
    float approach = 0;
    VisitWithin(_machinery->broadphase, Grown(body.Bounds(), travel + kNearness), [&](const Proxy& other) {
        if (&other != &body && Collide(body, other)) approach = std::max(approach, travel + other.Travel(seconds));
    });
    return approach;
}

bool Dynamics::Collide(const Proxy& a, const Proxy& b) const {
    return (a.IsDynamic() || b.IsDynamic()) && Interact(a.Layer(), b.Layer());
}

// A sleeping body does not notice that its support has moved or gone, and would hang in the air.
void Dynamics::WakeAround(const Proxy& proxy) const {
    VisitWithin(_machinery->broadphase, Grown(proxy.Bounds(), kNearness), [&](const Proxy& other) {
        if (other.IsDynamic() && Interact(proxy.Layer(), other.Layer())) other.activate();
    });
}

Proxy::Proxy(Dynamics& dynamics, std::vector<Fixture*> parts, const btTransform& pose, float mass, ELayer layer)
    : btRigidBody(0, nullptr, nullptr), _dynamics(dynamics), _parts(std::move(parts)), _layer(layer) {
    btCollisionShape& shape = AssembleShape(pose);
    // Without parts there is no shape to work out the inertia from, so the mass serves for each
    // axis.
    btVector3 inertia(mass, mass, mass);
    if (mass > 0 && !_parts.empty()) shape.calculateLocalInertia(mass, inertia);
    setCollisionShape(&shape);
    setMassProps(mass, inertia);
    // The solver reads the velocity of an immovable body only when it is marked so.
    if (mass == 0) setCollisionFlags(CF_STATIC_OBJECT | CF_KINEMATIC_OBJECT);
    setCenterOfMassTransform(pose);
    UpdateFriction();
    _radius = shape.getAngularMotionDisc();
    // Adding can pair the body with its neighbours at once, and the filter then reads its mass and
    // layer, so these are set before.
    _dynamics._machinery->world.addRigidBody(this);
    _dynamics.WakeAround(*this);
}

Proxy::~Proxy() {
    _dynamics.WakeAround(*this);
    _dynamics._machinery->world.removeRigidBody(this);
}

// A lone part already at `pose` lends its shape directly. Otherwise children are added in the
// order of _parts, which lets Part() use Bullet's child index. Shapes are borrowed, so the
// fixtures must outlive the proxy.
btCollisionShape& Proxy::AssembleShape(const btTransform& pose) {
    if (_parts.size() == 1 && IsNear(_parts[0]->Pose(), pose, 1e-3f)) return _parts[0]->Shape();
    _compound = std::make_unique<btCompoundShape>(false);
    for (Fixture* part : _parts) _compound->addChildShape(pose.inverseTimes(part->Pose()), &part->Shape());
    return *_compound;
}

float Proxy::Travel(float seconds) const {
    // Turning moves the outermost point by at most angular speed times radius: at speed 3, spin 2
    // and radius 0.5, 0.1 seconds give 0.4.
    return (getLinearVelocity().length() + getAngularVelocity().length() * _radius) * seconds;
}

void Proxy::Place(const btTransform& pose) {
    // Wakes the neighbours at the old pose, and after the move those at the new one.
    _dynamics.WakeAround(*this);
    setCenterOfMassTransform(pose);
    // For a kinematic body the call above leaves the previous pose here.
    setInterpolationWorldTransform(pose);
    _dynamics._machinery->world.updateSingleAabb(this);
    _dynamics.WakeAround(*this);
}

void Proxy::UpdateFriction() {
    // Bullet keeps one friction for a body, so the first part decides. Without a part or a source
    // the value stays as it was.
    if (!_parts.empty() && _parts[0]->Source()) setFriction(_parts[0]->Source()->Friction());
}

}  // namespace engine
