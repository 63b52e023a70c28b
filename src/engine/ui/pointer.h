#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

// A touch lands on the front-most raycast target under it, and goes up from there to the nearest object with an enabled
// component that listens. Mix a listener into any component.
namespace engine {

class SceneObject;

// Logical pixels, origin bottom-left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the last frame
};

class IPressListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // The finger lifted, wherever it is by then, or a drag took it over.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The finger that went down here has left the rectangle, or has come back.
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerReturn(const PointerEvent&) {}

protected:
    ~IPressListener() = default;
};

class IClickListener {
public:
    // The finger went down and up on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickListener() = default;
};

class IDragListener {
public:
    // False leaves the drag to the listeners further up.
    virtual bool OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragListener() = default;
};

// A component that makes its object's rectangle stop touches: graphics, controls and scroll views.
class IRaycastTarget {
public:
    virtual bool IsRaycastTarget() const { return true; }

protected:
    ~IRaycastTarget() = default;
};

// The objects with a raycast target under a point of the screen, the front-most first. Each has a RectTransform.
std::vector<Ref<SceneObject>> RaycastUi(Vec2 screenPoint);
// The same, into a list that is cleared first.
void RaycastUi(Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits);

}  // namespace engine
