#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "game/props/prop.h"

namespace game {

// Takes the bottle along as a child of the moving object, which therefore needs no rigid body and must not be scaled.
class Carrier : public Prop {
public:
    static void Describe(Fields<Carrier>& fields);

protected:
    void TakeBottle();
    void ReleaseBottle();

    Ref<SceneObject> thisTransform;
};

// Runs for as long as the bottle stands on it.
class WashingMachine : public Carrier {
public:
    static void Describe(Fields<WashingMachine>& fields);

private:
    void OnBottleTouch() override;
    void OnBottleLeave() override;
    void ShowWashing(bool washing);

    Ref<SceneObject> washingOn;
    Ref<SceneObject> washingOff;
};

// A carrier that drives to its destination once, and again after a revive has put it back.
class Vehicle : public Carrier {
public:
    static void Describe(Fields<Vehicle>& fields);

    virtual void ResetEverything();

protected:
    bool HasSetOff() const { return _moving; }
    Tween AnimateMove();
    virtual void StopEverything();

    float duration = 3;  // seconds

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SceneObject> destination;

    Vec3 _startPosition{0};
    bool _moving = false;  // stays set after the arrival
};

// Rolls away under the bottle.
class SkateboardMover : public Vehicle {
public:
    void ResetEverything() override;

private:
    void OnBottleEnter() override;
    void OnBottleExit() override { ReleaseBottle(); }
};

// Drives off with its roof lights on and its wheels turning.
class MonsterCar : public Vehicle {
public:
    static void Describe(Fields<MonsterCar>& fields);

private:
    void OnBottleTouch() override;
    void OnBottleLeave() override;
    void StopEverything() override;
    void AnimateWheels();

    std::vector<Ref<SceneObject>> wheels;
    Ref<SceneObject> carLight;
};

// Drives off flashing red and blue.
class CopCar : public Vehicle {
public:
    static void Describe(Fields<CopCar>& fields);

private:
    void OnBottleTouch() override;
    void OnBottleLeave() override;
    void StopEverything() override;
    Task AnimateLights();
    void ShowRed(bool red);

    Ref<SceneObject> redLight;
    Ref<SceneObject> blueLight;

    bool _lightsOn = false;
};

}  // namespace game
