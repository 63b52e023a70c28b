#pragma once

#include <vector>

#include "game/props/prop.h"

// What stands in the street and answers the bottle without changing its flight.
namespace game {

// After the bottle's first touch its lid slides off, until it reaches the ground.
class GarbageCan : public Prop {
public:
    static void Describe(Fields<GarbageCan>& fields);

    void NoticeGround(const SceneObject& touched);

private:
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnBottleTouch() override;

    Ref<RigidBody> canCapRigidbody;

    bool _playerCollided = false;
    bool _groundCollided = false;
};

// The lid is a body of its own, so it has to tell the can above it what it hits.
class GarbageCanLid : public Component, public ContactListener {
private:
    void OnContactBegin(const Contact& contact) override;
};

// Spills sweets for a while when anything touches it.
class CandyMachine : public Component, public ContactListener {
public:
    static void Describe(Fields<CandyMachine>& fields);

private:
    void OnContactBegin(const Contact& contact) override;

    Ref<ParticleSystem> emitter;
    int timeToTurnOn = 5000;  // milliseconds
};

// A pane that the bottle flies through: the whole one gives way to its shards.
class WallArcBreakable : public Prop {
public:
    static void Describe(Fields<WallArcBreakable>& fields);

private:
    void OnBottleEnter() override;

    std::vector<Ref<SceneObject>> breakableParts;
    std::vector<Ref<SceneObject>> intactParts;
};

}  // namespace game
