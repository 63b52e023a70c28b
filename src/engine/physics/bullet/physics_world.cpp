/*
 * Runs the physics phase of a frame. It first brings fixtures and bodies in line with the scene,
 * retiring what no longer fits and admitting what has arrived, then advances the simulation in
 * sub-steps, updating touches after each. Poses go back to the scene once the sub-steps are done,
 * and listeners are called last, when no simulation work is under way.
 */
#include "engine/physics/bullet/physics_world.h"

#include "engine/core/time.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Nothing closes in on anything by more than this in one sub-step, so nothing passes through a thin shelf.
constexpr float kLongestApproach = 0.03f;
// Bounds the cost of a frame: from an approach of 1.2 m on (40 times 0.03), the count stays at 40.
constexpr int kMostSubSteps = 40;

// Calls `add` for those that can join now. A doomed one waits: it may yet be taken off its doomed parent.
template <class T, class Add>
void TakeArrivals(std::vector<Ref<T>>& arrivals, Add add) {
    std::erase_if(arrivals, [&](const Ref<T>& arrival) {
        if (!arrival || !arrival->IsRunning()) return true;
        if (arrival->Object().IsDoomed()) return false;
        add(*arrival);
        return true;
    });
}

}  // namespace

PhysicsWorld::PhysicsWorld() : PhysicsWorld(*Assets::Load<PhysicsSettings>("settings/physics")) {}

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings) : _gravity(settings.gravity), _dynamics(settings) {}

void PhysicsWorld::Run(EPhase phase) {
    if (phase != EPhase::Physics) return;
    FollowScene();
    if (Time::Delta() > 0) {
        Step(Time::Delta());
        _touches.Report();
    } else {
        // Forces belong to the frame that asked for them and would pile up while time stands
        // still. Impulses and requested moves stay pending for the next real step.
        for (const auto& body : _bodies) body->DropForces();
    }
}

void PhysicsWorld::FollowScene() {
    if (!_arrivingColliders.empty()) RetireDoomed();
    // The order matters from here. Fixtures go before their bodies, since their destructor calls
    // the body, and bodies follow last, when their fixtures are complete and a proxy can be built
    // from them.
    RetireCollidersOfArrivingBodies();
    FollowOrRemove(_solids);
    FollowOrRemove(_triggers);
    RemoveRetiredBodies();
    AddArrivals();
    for (const auto& body : _bodies) body->Follow();
}

// A level that is rebuilt before the step shares its place with the old one until the frame ends.
void PhysicsWorld::RetireDoomed() {
    for (const Fixtures* fixtures : {&_solids, &_triggers})
        for (const auto& fixture : *fixtures)
            if (!fixture->IsRetired() && fixture->Source()->Object().IsDoomed()) fixture->Retire();
}

void PhysicsWorld::RetireCollidersOfArrivingBodies() {
    for (const Ref<RigidBody>& body : _arrivingBodies) {
        if (!body) continue;
        // These fixtures were made without the new body. Retired, they are queued again below and
        // find it when they are remade.
        for (const Ref<Collider>& collider : body->Object().FindAllInChildren<Collider>())
            if (Fixture* fixture = Fixture::Of(collider)) fixture->Retire();
    }
}

void PhysicsWorld::FollowOrRemove(Fixtures& fixtures) {
    std::erase_if(fixtures, [this](const std::unique_ptr<Fixture>& fixture) {
        fixture->Follow();
        // The collider is queued before its fixture is erased. If it still runs it gets a new
        // fixture; if it is gone, TakeArrivals drops it.
        if (fixture->IsRetired()) _arrivingColliders.push_back(fixture->Source());
        return fixture->IsRetired();
    });
}

void PhysicsWorld::RemoveRetiredBodies() {
    std::erase_if(_bodies, [](const std::unique_ptr<Solid>& body) { return body->IsRetired(); });
}

void PhysicsWorld::AddArrivals() {
    // Bodies come first because a fixture looks up its body once, in its constructor.
    TakeArrivals(_arrivingBodies, [this](RigidBody& body) {
        if (!Solid::Of(&body)) _bodies.push_back(std::make_unique<Solid>(_dynamics, body));
    });
    TakeArrivals(_arrivingColliders, [this](Collider& collider) {
        if (Fixture::Of(collider)) return;
        (collider.IsTrigger() ? _triggers : _solids).push_back(std::make_unique<Fixture>(_dynamics, collider));
    });
}

void PhysicsWorld::Step(float seconds) {
    for (const auto& body : _bodies) body->BeginStep(seconds, _gravity);
    const int subSteps = CountSubSteps(seconds);
    for (int done = 1; done <= subSteps; ++done) {
        _dynamics.Advance(seconds / subSteps);
        for (const auto& body : _bodies) body->EndSubStep(static_cast<float>(done) / subSteps);
        UpdateTouches();
    }
    for (const auto& body : _bodies) body->EndStep();
    // Needs a loop of its own: writing one body's pose may drag along another whose pose was
    // already written.
    for (const auto& body : _bodies) body->UndoParentMove();
}

int PhysicsWorld::CountSubSteps(float seconds) const {
    float approach = 0;
    for (const auto& body : _bodies) approach = std::max(approach, body->Approach(seconds));
    // An approach of 0.1 m gives ceil(3.33) = 4 sub-steps; with nothing approaching there is still
    // one.
    return static_cast<int>(std::clamp<float>(std::ceil(approach / kLongestApproach), 1, kMostSubSteps));
}

void PhysicsWorld::UpdateTouches() {
    _moved.clear();
    for (const Fixtures* fixtures : {&_solids, &_triggers})
        for (const auto& fixture : *fixtures)
            if (fixture->HasMoved()) _moved.push_back(fixture.get());
    _touches.UpdateContacts();
    _touches.UpdateTriggers(_triggers, _solids, _moved);
    // Comes last, because both updates above read the moved flags and the swept bounds that this
    // resets.
    for (Fixture* fixture : _moved) fixture->Settle();
}

}  // namespace engine
