#pragma once

namespace engine {

class DrawList;

// Mixed into a component that shows something. Asked once per camera and picture, while the component is enabled and
// the camera sees its object's layer. Pictures are optional: Draw may fill caches but changes nothing the game reads.
class IDrawable {
public:
    virtual void Draw(DrawList& list) = 0;

protected:
    ~IDrawable() = default;
};

// Mixed into a component that shapes how its object and everything below it is drawn (a canvas, a mask, a fade).
// Asked by every camera, before the drawables of its object; nothing needs undoing afterwards.
class IDrawGroup {
public:
    // False hides the object and everything below it from this camera.
    virtual bool EnterGroup(DrawList& list) = 0;
    // A disabled group is passed over, unless it says that it then hides everything.
    virtual bool HidesWhileDisabled() const { return false; }

protected:
    ~IDrawGroup() = default;
};

}  // namespace engine
