#pragma once

#include "engine/ui/pointer.h"

namespace engine {

// Turns the finger's state into presses, clicks and drags.
class PointerRouter {
public:
    // Once a frame.
    void Run();

private:
    void Press();
    void Move(Vec2 position);
    void BeginDrag();
    void Release();

    PointerEvent _event;
    Ref<SceneObject> _hit;
    Ref<SceneObject> _pressed;
    Ref<SceneObject> _clickable;
    Ref<SceneObject> _dragged;
    bool _isDown = false;
    bool _isInside = false;
};

// The object that a touch on `hit` presses: the nearest at or above it that listens to presses or clicks.
SceneObject* PressTargetOf(SceneObject* hit);
// Quicker than anyone sees and answers what has come on screen: a press that lands on it sooner was aimed at what
// stood there before.
inline constexpr int kPressSettleFrames = 12;

// Whether a press taken in that frame finds the object it hits, and those above it, on screen and in place long
// enough to be aimed at it, and not holding touches. Sooner, the press presses nothing: a control that comes up or
// moves under a finger on its way down waits for the next press.
bool HasSettledFor(const SceneObject& hit, int pressFrame);
// Whether an enabled component of the object stops touches.
bool HasRaycastTarget(const SceneObject& object);

}  // namespace engine
