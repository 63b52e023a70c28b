#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace engine {

// The part of its parent that a rectangle is tied to, in fractions. An axis on which the two differ stretches.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

void Read(const AssetNode& node, Anchors& value);  // "top-left" and the like, "fill", [x, y] or [x0, y0, x1, y1]

// A rectangle placed in that of the nearest object above that has one, in canvas units with y up. The object's origin
// is the pivot. A change takes effect at once, and moving the object itself changes the anchored position.
class RectTransform : public Component {
public:
    static void Describe(Fields<RectTransform>& fields);
    // An object that has none gets one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    // From the anchor to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    Vec2 Size() const;
    // An axis that is given a size no longer stretches.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(EDirection::Horizontal, width); }
    void SetHeight(float height) { SetLength(EDirection::Vertical, height); }
    void SetLength(EDirection axis, float length);
    // The size beyond what the anchors span. Needs no object, so it can be read from Template::Peek.
    Vec2 SizeDelta() const { return Placement().sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    Anchors GetAnchors() const { return Placement().anchors; }
    void SetAnchors(Vec2 min, Vec2 max);
    bool Stretches(EDirection axis) const;
    Vec2 Pivot() const { return Placement().pivot; }
    void SetPivot(Vec2 pivot);
    // Kept free inside the parent's edges; the anchors are fractions of what is left.
    const Insets& Margin() const { return _margin; }
    // The bottom-left corner from its anchor, and the top-right corner from its own. Setting one moves only that
    // corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    // Covers the parent exactly, with the pivot in the middle.
    void Fill();

    // Round the pivot.
    Rect LocalRect() const;
    Vec3 WorldCenter() const;
    // The upright box round it, in logical pixels.
    Rect ScreenRect() const;
    // Where a point of the screen lies in the plane of LocalRect; none while it is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    // A shift that is no part of the anchored position, so that a pressed button does not disturb its tweens.
    void SetNudge(Vec2 nudge);
    // For layout groups: the area that stands in for the parent's rectangle.
    void SetSlot(std::optional<Rect> slot);
    bool IgnoresLayout() const { return _ignoreLayout; }
    // Places it and everything below it anew.
    void Refresh();
    // The frame in which it last came on screen, it or an object above it, or its layout moved it elsewhere.
    int ShownSinceFrame() const { return _shownSince; }
    // Neither it nor anything below it takes a touch for that many frames from this one.
    void HoldTouches(int frames);
    int HeldUntilFrame() const { return _heldUntil; }

    Event<> OnResized;

private:
    struct Settings {
        Anchors anchors;
        Vec2 pivot;
        Vec2 position;
        Vec2 sizeDelta;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    Settings& Placement() const;
    Settings& Edit();
    Rect AnchorArea(const RectTransform* parent) const;
    Vec2 Origin(const Rect& area) const;
    RectTransform* ParentRect() const;
    bool WasMoved() const;
    void Place(bool allBelow);
    void Reshape();
    void RequestParentLayout() const;

    // As the template gives them; Placement works the settings out from these.
    Anchors _anchor;
    std::optional<Vec2> _pivot;
    Vec2 _position{0};
    std::optional<Vec2> _size;
    std::optional<float> _width;
    std::optional<float> _height;

    Insets _margin;
    bool _safeArea = false;  // keeps out of the screen's unsafe edges
    bool _ignoreLayout = false;

    mutable std::optional<Settings> _settings;
    std::optional<Rect> _slot;
    Vec2 _nudge{0};
    std::optional<Vec2> _placedSize;
    std::optional<Vec2> _placedAt;  // the local position that it last gave its object
    int _shownSince = 0;
    int _heldUntil = 0;
};

// A component that works on its object's rectangle.
class Widget : public Component {
public:
    RectTransform& Transform() const;

protected:
    void OnCreate() override { Transform(); }

private:
    mutable Ref<RectTransform> _transform;
};

}  // namespace engine
