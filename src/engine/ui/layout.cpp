/*
 * Places the children of a row, column or grid. Changes call RequestLayout(), which queues the
 * group with the UiSystem once; LayOutNow() then collects the children, has Arrange() measure
 * slots downward from a top-left corner, and moves these into the aligned block inside the
 * padding. Arrange() must add one slot for each child, in the same order, as the two lists are
 * matched by index.
 */
#include "engine/ui/layout.h"

#include "engine/scene/registry.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

const Registered<Row, Column, Grid> registered;

// The room that a child asks for along an axis on which it does not stretch.
float AskedLength(const RectTransform& child, int axis) {
    return child.SizeDelta()[axis] + child.Margin().Total()[axis];
}

// From a corner and a size that count downward from the top.
Rect Hanging(Vec2 corner, Vec2 size) {
    // Turns downward distances into a rectangle whose y grows upward: corner (0, 10) and size (50,
    // 20) give y from -30 to -10.
    return {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
}

std::vector<RectTransform*> ChildrenToPlace(const SceneObject& object) {
    std::vector<RectTransform*> children;
    for (const SceneObject* child : object.Children()) {
        // Goes by the child's own active flag; inactive and doomed children take no room.
        RectTransform* rect = child->IsActiveSelf() && !child->IsDoomed() ? child->Find<RectTransform>() : nullptr;
        if (rect && !rect->IgnoresLayout()) children.push_back(rect);
    }
    return children;
}

}  // namespace

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("spacing", &LayoutGroup::_spacing)
        .Add("padding", &LayoutGroup::_padding)
        .Add("align", &LayoutGroup::_align)
        .Add("fit", &LayoutGroup::_fit);
}

void LayoutGroup::OnCreate() {
    Transform().OnResized.Subscribe(this, &LayoutGroup::RequestLayout);
}

void LayoutGroup::RequestLayout() {
    // A group that is not running leaves the flag alone, so the request made in OnEnable() still
    // goes through.
    if (IsRunning() && !std::exchange(_requested, true)) Engine::System<UiSystem>().Request(*this);
}

void LayoutGroup::LayOutNow() {
    // Cleared first, so that a resize during the layout can queue the group again.
    _requested = false;
    const std::vector<RectTransform*> children = ChildrenToPlace(Object());
    std::vector<Rect> slots;
    const Vec2 used = Arrange(children, Transform().Size() - _padding.Total(), slots);
    // Must come before LocalRect() is read below, as it changes the rectangle.
    if (_fit) Transform().SetLength(MainAxis(), (used + _padding.Total())[static_cast<int>(MainAxis())]);

    const Rect block = Aligned(Inset(Transform().LocalRect(), _padding), used, Alignment());
    const Vec2 topLeft = PointAt(block, {0, 1});
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->SetSlot(Rect{topLeft + slots[i].min, topLeft + slots[i].max});
}

Vec2 LineLayout::Arrange(std::span<RectTransform* const> children, Vec2 room, std::vector<Rect>& slots) const {
    const int along = static_cast<int>(MainAxis());
    const int across = 1 - along;
    const auto stretches = [&](const RectTransform* child) { return child->Stretches(MainAxis()); };
    // One spacing is added in advance, because the loop takes one for each child while there is
    // one gap fewer. In a room of 300 with spacing 10, a child of 100 leaves 310 - 110 - 10 = 190
    // for a stretching one.
    float spare = room[along] + Spacing()[along];
    for (const RectTransform* child : children)
        spare -= Spacing()[along] + (stretches(child) ? 0 : AskedLength(*child, along));
    // At least 1, to avoid dividing by zero when none stretches.
    const auto sharers = std::max<std::ptrdiff_t>(std::ranges::count_if(children, stretches), 1);
    const float share = std::max(spare, 0.0f) / static_cast<float>(sharers);

    // Alignment counts from the bottom, slots from the top, so y is turned over.
    const Vec2 fromTopLeft(Alignment().x, 1 - Alignment().y);
    Vec2 corner(0), used = room;
    used[along] = 0;
    for (const RectTransform* child : children) {
        Vec2 size;
        size[along] = stretches(child) ? share : AskedLength(*child, along);
        size[across] = child->Stretches(static_cast<EDirection>(across)) ? room[across] : AskedLength(*child, across);
        corner[across] = (room[across] - size[across]) * fromTopLeft[across];
        slots.push_back(Hanging(corner, size));
        // Taken before the spacing is added, so no gap trails the last child.
        used[along] = corner[along] + size[along];
        corner[along] = used[along] + Spacing()[along];
    }
    return used;
}

void Grid::Describe(Fields<Grid>& fields) {
    fields.Base<LayoutGroup>().Add("cell", &Grid::_cell).Add("columns", &Grid::_columns);
}

Vec2 Grid::Arrange(std::span<RectTransform* const> children, Vec2 room, std::vector<Rect>& slots) const {
    if (children.empty()) return Vec2(0);
    const int count = static_cast<int>(children.size());
    // At least 1 on each axis, as the width is a divisor below.
    const Vec2 pitch = glm::max(_cell + Spacing(), 1.0f);
    // The last column needs no gap: a room of 320 with cells of 100 and spacing 10 gives 330 / 110
    // = 3. The small addition guards against rounding just below a whole number.
    const int fitting = static_cast<int>((room.x + Spacing().x) / pitch.x + 1e-3f);
    const int columns = std::clamp(_columns > 0 ? _columns : fitting, 1, count);
    for (int i = 0; i < count; ++i) slots.push_back(Hanging(pitch * Vec2(i % columns, i / columns), _cell));
    // Rows are rounded up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    return pitch * Vec2(columns, (count + columns - 1) / columns) - Spacing();
}

}  // namespace engine
