#pragma once

#include "game/play/world/room_def.h"
#include "game/props/platforms/movers.h"

// Platforms that give way under the bottle. Each turns about its object's origin.
namespace game {

class Books;

// A shelf that tips down once the bottle has touched it.
class BreakRightMover : public GenericInteractive {
public:
    static void Describe(Fields<BreakRightMover>& fields);

    void Init() override;
    void ResetEverything();

private:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void OnDisable() override { ResetEverything(); }
    void OnBottleTouch() override;
    void MovePlatform();

    Ref<Books> booksShelf;
    Ref<RigidBody> body;    // its own, unless the template names another
    float angleTurn = -30;  // degrees
    float timeAnim = 3;     // seconds

    Tween _tweenRot;
    bool _triggered = false;
};

// A chair that tilts and then falls freely.
class FaillingChair : public Prop, public IFallingChair {
public:
    enum class WhenToRotate { OnContactStart = 0, OnContactEnd = 1 };

    static void Describe(Fields<FaillingChair>& fields);

    void DoRotation();
    void PauseFallingChair() override { _tweener.Pause(); }
    void ResumeFallingChair() override { _tweener.Play(); }
    void ResetEverything();

private:
    void OnCreate() override;
    void OnDisable() override { ResetEverything(); }
    void OnBottleTouch() override;
    void OnBottleLeave() override;

    Vec3 rotation{0, 0, 45};  // degrees
    float time = 1;           // seconds
    WhenToRotate whenToRotate = WhenToRotate::OnContactStart;

    Ref<RigidBody> _body;
    Vec3 _startPosition{0};
    Tween _tweener;
    bool _inRotate = false;
};

// Tips over once and stays down. Its object stands turned by -90 degrees about y, so its x axis is the axle.
class WheelBarrow : public Prop {
public:
    static void Describe(Fields<WheelBarrow>& fields);

private:
    void OnBottleTouch() override;

    Ref<RigidBody> thisRigidbody;
    float rotation = 45;  // degrees
    float time = 1;       // seconds

    bool _inRotate = false;
};

}  // namespace game
