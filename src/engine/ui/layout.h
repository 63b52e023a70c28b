#pragma once

#include <span>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

// Gives each active child with a rectangle a place of its own, in order; a child's own position shifts it from there.
// It runs late in a frame in which something changed, and never while it is hidden.
class LayoutGroup : public Widget {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    void RequestLayout();
    // For code that needs the places within the same frame.
    void LayOutNow();

protected:
    // Gives the size that the children take, and fills `slots` with their places, measured from a top-left corner
    // at (0, 0). `room` is the size inside the padding.
    virtual Vec2 Arrange(std::span<RectTransform* const> children, Vec2 room, std::vector<Rect>& slots) const = 0;
    // The axis along which it grows.
    virtual EDirection MainAxis() const = 0;

    Vec2 Spacing() const { return _spacing; }
    Vec2 Alignment() const { return Fraction(_align); }

private:
    void OnCreate() override;
    void OnEnable() override { RequestLayout(); }
    void OnChildrenChanged() override { RequestLayout(); }

    Vec2 _spacing{0};
    Insets _padding;
    EAlign _align = EAlign::Center;
    bool _fit = false;  // its own rectangle follows the children along the main axis

    bool _requested = false;
};

// One line of children. Those that stretch along it share the room that the others leave.
class LineLayout : public LayoutGroup {
    Vec2 Arrange(std::span<RectTransform* const> children, Vec2 room, std::vector<Rect>& slots) const override;
};

// Left to right.
class Row : public LineLayout {
    EDirection MainAxis() const override { return EDirection::Horizontal; }
};

// Top to bottom.
class Column : public LineLayout {
    EDirection MainAxis() const override { return EDirection::Vertical; }
};

// Rows of equal cells.
class Grid : public LayoutGroup {
public:
    static void Describe(Fields<Grid>& fields);

private:
    Vec2 Arrange(std::span<RectTransform* const> children, Vec2 room, std::vector<Rect>& slots) const override;
    EDirection MainAxis() const override { return EDirection::Vertical; }

    Vec2 _cell{100};
    int _columns = 0;  // 0: as many as fit
};

}  // namespace engine
