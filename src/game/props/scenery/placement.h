#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

// Components that fit a room's objects to the screen, or vary their places.
namespace game {

// Its object exists only on a tablet or another squarish screen.
class WideScreenOnly : public Component {
public:
    void CheckIfShouldEnable();

private:
    void OnEnable() override { CheckIfShouldEnable(); }
};

// Side walls, centred on the camera.
class WallsForWideScreen : public WideScreenOnly {
public:
    void CorrectX();

private:
    void OnFirstFrame() override { CorrectX(); }
};

// A tower's platform beside the width that a phone shows.
class SidePlatform : public WideScreenOnly {
public:
    bool IsPlatformSeen();  // it has been on screen at one of these calls
    bool IsSideOffScreen() const;
    float HorizontalPositionOnScreen() const { return ScreenPoint().x; }
    float VerticalPositionOnScreen() const { return ScreenPoint().y; }

private:
    Vec2 ScreenPoint() const;

    bool _platformSeen = false;
};

class PlatformLeftSide : public SidePlatform {};
class PlatformRightSide : public SidePlatform {};

// Moves a piece of decor by a random offset when it is created, x first, then y, then z.
class PositionOffsetRandomizer : public Component {
public:
    static void Describe(Fields<PositionOffsetRandomizer>& fields);

private:
    void OnCreate() override;

    Vec3 offsetFrom{0};
    Vec3 offsetTo{0};
};

// Puts its object at a depth, when a binding asks for it.
class SetWorldPosition : public Component {
public:
    static void Describe(Fields<SetWorldPosition>& fields);

    void SetPosition();

private:
    float zWorldPosition = 0;
};

// Stretches an object that is one metre long in x to the distance between two points.
class ColliderScaler : public Component {
public:
    static void Describe(Fields<ColliderScaler>& fields);

private:
    void OnCreate() override;

    Ref<SceneObject> BottomPoint;
    Ref<SceneObject> TopPoint;
};

}  // namespace game
