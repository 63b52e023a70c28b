#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "game/props/prop.h"

// Platforms that go to and fro for ever. Each is a kinematic body that moves about its parent's position.
namespace game {

// A way for a platform to move, which a ShelfObject may start.
class GenericInteractive : public Prop {
public:
    virtual void Init() = 0;
};

// A shelf that starts one of its movers, picked at random. The movers are disabled in its template.
class ShelfObject : public Component {
public:
    static void Describe(Fields<ShelfObject>& fields);

private:
    void OnFirstFrame() override;

    std::vector<Ref<GenericInteractive>> movers;
};

// Sweeps a body along one axis.
class Mover : public GenericInteractive {
public:
    static void Describe(Fields<Mover>& fields);

    void Init() override;

protected:
    explicit Mover(Vec3 axis) : _axis(axis) {}

    // Replaces the sweep that is under way. The offsets are metres from the parent.
    Tween Sweep(float from, float to, float seconds);

    float _min = -0.5f;
    float _max = 0.5f;

private:
    virtual void Run() = 0;
    void OnEnable() override { Init(); }
    void OnDisable() override { _mover.Kill(); }

    Ref<RigidBody> body;  // its own, unless the template names another

    Vec3 _axis;
    Tween _mover;
};

// Swings between its two bounds, at a pace that may be drawn anew for every start.
class SwingingMover : public Mover {
public:
    static void Describe(Fields<SwingingMover>& fields);

    bool GetMoverMovementDirection() const { return reverseMovement; }

protected:
    SwingingMover(Vec3 axis, float bias) : Mover(axis), timeAnimRndBias(bias) {}

private:
    void Run() override;

    float timeAnim = 3;     // seconds for one way
    float timeAnimRndBias;  // seconds more or less, with randomTime
    bool reverseMovement = false;
    bool randomTime = true;
};

// Swings left and right.
class HorizontalMover : public SwingingMover {
public:
    static void Describe(Fields<HorizontalMover>& fields);
    HorizontalMover() : SwingingMover({1, 0, 0}, 1) {}

    void Init() override;

private:
    void OnFrame() override;
};

// Swings up and down.
class VerticalMover : public SwingingMover {
public:
    static void Describe(Fields<VerticalMover>& fields);
    VerticalMover() : SwingingMover({0, 1, 0}, 0.5f) {}
};

// A machine that sets off from where it stands and then patrols. It is heard at the bottle's first touch.
class PatrollingMover : public Mover {
public:
    static void Describe(Fields<PatrollingMover>& fields);

protected:
    explicit PatrollingMover(std::string_view sound) : Mover({1, 0, 0}), _sound(sound) {}

private:
    void Run() override;
    void OnBottleTouch() override;

    float firstPathTime = 2;   // seconds from its place to maxX
    float secondPathTime = 4;  // seconds from one bound to the other

    std::string_view _sound;
    bool _collided = false;
};

// The lawn mower.
class LawnMover : public PatrollingMover {
public:
    LawnMover() : PatrollingMover("lawnmower") {}
};

// The vacuum cleaner, whose handle narrows as the player gets further.
class CleanerMover : public PatrollingMover {
public:
    static void Describe(Fields<CleanerMover>& fields);
    CleanerMover() : PatrollingMover("vacuum_edited") {}

    void Init() override;
    void EnableCollidersAfterDelay();

private:
    void UpdateHandSize();

    Ref<SceneObject> cleanerHand;
    std::vector<Ref<Collider>> colliders;
};

}  // namespace game
