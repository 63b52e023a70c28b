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
// Whether an enabled component of the object stops touches.
bool HasRaycastTarget(const SceneObject& object);

}  // namespace engine
