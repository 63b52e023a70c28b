#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {

// A mask over content that is dragged along one axis, glides on and springs back at its ends, on real time.
// The content (by default the first child) starts at the top or the left edge and needs a size along the axis.
class ScrollView : public Mask, public IRaycastTarget, public IDragListener {
public:
    explicit ScrollView(EDirection axis = EDirection::Vertical) : _axis(axis) {}
    static void Describe(Fields<ScrollView>& fields);

    RectTransform& Content() const;
    // How far the content has moved from its start, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    // These stop its motion and keep within the ends.
    void SetOffset(float offset);
    void SetNormalizedOffset(float fraction);  // 0 at the start, 1 at the end
    // Brings something inside the content as near to the middle as the ends allow.
    void ScrollTo(const RectTransform& item);

    bool IsDragging() const { return _dragging; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }

    // One frame of motion while no finger holds it.
    virtual void Coast();
    virtual void MoveTo(float offset);
    EDirection Axis() const { return _axis; }
    float ViewLength() const;
    float Velocity() const { return _velocity; }

private:
    void OnFrame() override;
    void OnDrag(const PointerEvent& event) override;
    float Along(Vec2 localPoint) const;

    EDirection _axis;
    mutable Ref<RectTransform> _content;

    float _velocity = 0;  // canvas units a second
    float _grip = 0;      // the offset less the finger's place, as the drag began
    bool _dragging = false;
};

}  // namespace engine
