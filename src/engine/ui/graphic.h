/*
 * Gives drawn widgets a common colour and a switch for stopping touches, while the drawing itself
 * is left to derived classes.
 */
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// What is drawn in a rectangle under a canvas.
class Graphic : public Widget, public IDrawable, public IRaycastTarget {
public:
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    // Stored as given, without clamping.
    void SetAlpha(float alpha) { _color.a = alpha; }

    bool IsRaycastTarget() const override { return _raycast; }
    void SetRaycastTarget(bool isTarget) { _raycast = isTarget; }

protected:
    // The derived class picks the default; a `raycast` field in the data can replace it.
    explicit Graphic(bool isRaycastTarget) : _raycast(isRaycastTarget) {}

private:
    Color _color;
    bool _raycast;
};

}  // namespace engine
