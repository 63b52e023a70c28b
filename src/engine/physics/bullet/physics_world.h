#pragma once

#include <memory>
#include <vector>

#include "engine/physics/bullet/solid.h"
#include "engine/physics/bullet/touches.h"
#include "engine/scene/engine.h"

namespace engine {

// The physics step: takes in what has changed in the scene, simulates, writes the poses back and reports the touches.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    static PhysicsWorld& Current() { return Engine::System<PhysicsWorld>(); }

    // They join at the next step, wherever they are by then.
    void Admit(Collider& collider) { _arrivingColliders.emplace_back(collider); }
    void Admit(RigidBody& body) { _arrivingBodies.emplace_back(body); }

    void Run(EPhase phase) override;

private:
    using Fixtures = std::vector<std::unique_ptr<Fixture>>;

    explicit PhysicsWorld(const PhysicsSettings& settings);

    void FollowScene();
    void RetireDoomed();
    void RetireCollidersOfArrivingBodies();
    void FollowOrRemove(Fixtures& fixtures);
    void RemoveRetiredBodies();
    void AddArrivals();

    void Step(float seconds);
    int CountSubSteps(float seconds) const;
    void UpdateTouches();

    Vec3 _gravity;
    Dynamics _dynamics;
    Touches _touches{_dynamics};
    std::vector<std::unique_ptr<Solid>> _bodies;
    Fixtures _solids;
    Fixtures _triggers;
    std::vector<Fixture*> _moved;
    std::vector<Ref<Collider>> _arrivingColliders;
    std::vector<Ref<RigidBody>> _arrivingBodies;
};

}  // namespace engine
