#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

const Registered<RectTransform> registered;

// In canvas units. A text that grows by a letter shifts its neighbours by less; a row that the layout reorders moves
// by its whole height, and then something else stands under the finger.
constexpr float kLayoutMove = 16;

// In canvas units.
Insets UnsafeEdges(const SceneObject& object) {
    const Canvas* canvas = Canvas::RootOf(object);
    if (!canvas) return {};
    const Vec2 low = Screen::SafeArea().min / canvas->ScaleFactor();
    const Vec2 high = (Screen::Size() - Screen::SafeArea().max) / canvas->ScaleFactor();
    return {low.x, high.y, high.x, low.y};
}

// The rectangles that lie directly in that of `object`: objects without one are looked through.
void FindInnerRects(const SceneObject& object, std::vector<Ref<RectTransform>>& found) {
    for (const SceneObject* child : object.Children()) {
        if (RectTransform* rect = child->Find<RectTransform>())
            found.emplace_back(rect);
        else
            FindInnerRects(*child, found);
    }
}

}  // namespace

void Read(const AssetNode& node, Anchors& value) {
    if (node.IsText()) {
        EAlign align = EAlign::Center;
        if (node.AsText() != "fill") Read(node, align);
        value = node.AsText() == "fill" ? Anchors{Vec2(0), Vec2(1)} : Anchors{Fraction(align), Fraction(align)};
    } else if (node.IsList() && node.Items().size() == 4) {
        Vec4 corners;
        Read(node, corners);
        value = {{corners[0], corners[1]}, {corners[2], corners[3]}};
    } else {
        Read(node, value.min);
        value.max = value.min;
    }
}

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::_anchor)
        .Add("pivot", &RectTransform::_pivot)
        .Add("position", &RectTransform::_position)
        .Add("size", &RectTransform::_size)
        .Add("width", &RectTransform::_width)
        .Add("height", &RectTransform::_height)
        .Add("margin", &RectTransform::_margin)
        .Add("safeArea", &RectTransform::_safeArea)
        .Add("ignoreLayout", &RectTransform::_ignoreLayout);
}

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* const rect = object.Find<RectTransform>();
    return rect ? *rect : object.Add<RectTransform>();
}

RectTransform::Settings& RectTransform::Placement() const {
    if (_settings) return *_settings;
    Settings settings{_anchor, _pivot.value_or((_anchor.min + _anchor.max) * 0.5f), _position, Vec2(0)};
    for (const int axis : {0, 1}) {
        const std::optional<float>& length = axis == 0 ? _width : _height;
        if (length || _size) {
            settings.sizeDelta[axis] = length ? *length : (*_size)[axis];
        } else if (_anchor.min[axis] == _anchor.max[axis]) {
            settings.anchors.min[axis] = 0;
            settings.anchors.max[axis] = 1;
        }
    }
    return _settings.emplace(settings);
}

// The settings, after taking in any move of the object itself.
RectTransform::Settings& RectTransform::Edit() {
    Placement().position = AnchoredPosition();
    if (_placedAt) _placedAt = Vec2(Object().LocalPosition());
    return Placement();
}

bool RectTransform::WasMoved() const {
    return _placedAt && *_placedAt != Vec2(Object().LocalPosition());
}

Vec2 RectTransform::AnchoredPosition() const {
    return Placement().position + (WasMoved() ? Vec2(Object().LocalPosition()) - *_placedAt : Vec2(0));
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Edit().position = position;
    Place(false);
}

Vec2 RectTransform::Size() const {
    return _placedSize ? *_placedSize : AnchorArea(ParentRect()).Size() + SizeDelta();
}

void RectTransform::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetLength(EDirection axis, float length) {
    const int index = static_cast<int>(axis);
    Settings& settings = Edit();
    if (!Stretches(axis) && settings.sizeDelta[index] == length) return;
    auto& [min, max] = settings.anchors;
    min[index] = max[index] = Lerp(min[index], max[index], settings.pivot[index]);
    settings.sizeDelta[index] = length;
    Reshape();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Edit().sizeDelta = delta;
    Reshape();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Edit().anchors = {min, max};
    Reshape();
}

bool RectTransform::Stretches(EDirection axis) const {
    const Anchors anchors = GetAnchors();
    return anchors.min[static_cast<int>(axis)] != anchors.max[static_cast<int>(axis)];
}

void RectTransform::SetPivot(Vec2 pivot) {
    Edit().pivot = pivot;
    Refresh();
}

Vec2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - SizeDelta() * Pivot();
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + SizeDelta();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Edit().position = min + (max - min) * Pivot();
    SetSizeDelta(max - min);
}

void RectTransform::Fill() {
    Edit() = {{Vec2(0), Vec2(1)}, Vec2(0.5f), Vec2(0), Vec2(0)};
    _margin = {};
    RequestParentLayout();
    Refresh();
}

Rect RectTransform::LocalRect() const {
    return Aligned({}, Size(), Pivot());
}

Vec3 RectTransform::WorldCenter() const {
    return Object().ToWorld({LocalRect().Center(), 0});
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas) return {};
    const Camera& camera = canvas->RenderCamera();
    const auto corner = [&](Vec2 fraction) {
        return Vec2(camera.WorldToScreenPoint(Object().ToWorld({PointAt(LocalRect(), fraction), 0})));
    };
    const Vec2 a = corner({0, 0}), b = corner({0, 1}), c = corner({1, 0}), d = corner({1, 1});
    return {glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    const Canvas* canvas = Canvas::RootOf(Object());
    if (!canvas) return std::nullopt;
    const Camera& camera = canvas->RenderCamera();
    const Vec3 start = camera.ScreenToWorldPoint({screenPoint, 1});
    const Vec3 direction = camera.ScreenToWorldPoint({screenPoint, 2}) - start;
    const Mat4& world = Object().WorldMatrix();
    const glm::mat3 axes{Vec3(world[0]), Vec3(world[1]), direction};
    const Vec2 local = glm::inverse(axes) * (start - Vec3(world[3]));
    return std::isfinite(local.x + local.y) ? std::optional(local) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    // A pressed button must not slip from under the finger.
    return local && LocalRect().Contains(*local + _nudge);
}

void RectTransform::SetNudge(Vec2 nudge) {
    if (std::exchange(_nudge, nudge) != nudge) Place(false);
}

void RectTransform::SetSlot(std::optional<Rect> slot) {
    const std::optional<Rect> before = std::exchange(_slot, slot);
    if (before == slot) return;
    if (before && slot && glm::distance(before->Center(), slot->Center()) > kLayoutMove) _shownSince = Time::Frame();
    Place(false);
}

void RectTransform::HoldTouches(int frames) {
    _heldUntil = Time::Frame() + frames;
}

void RectTransform::Refresh() {
    Place(true);
}

void RectTransform::OnEnable() {
    _shownSince = Time::Frame();
    Reshape();
}

void RectTransform::OnDisable() {
    RequestParentLayout();
}

// An object that kept its place in the world has been given another local position, and stays there.
void RectTransform::OnParentChanged() {
    _slot.reset();
    const RectTransform* parent = ParentRect();
    if (parent && WasMoved()) Placement().position = Vec2(Object().LocalPosition()) - Origin(AnchorArea(parent));
    _placedAt.reset();
    Place(false);
}

RectTransform* RectTransform::ParentRect() const {
    return Object().Parent() ? Object().Parent()->FindInParents<RectTransform>() : nullptr;
}

// What the anchors span, in the parent's space.
Rect RectTransform::AnchorArea(const RectTransform* parent) const {
    if (!parent) return {};
    Rect area = Inset(_slot ? *_slot : parent->LocalRect(), _margin);
    if (_safeArea) area = Inset(area, UnsafeEdges(Object()));
    Anchors anchors = GetAnchors();
    for (const int axis : {0, 1})
        if (_slot && anchors.min[axis] == anchors.max[axis]) anchors.min[axis] = anchors.max[axis] = Pivot()[axis];
    return {PointAt(area, anchors.min), PointAt(area, anchors.max)};
}

// Where the object stands at an anchored position of nought.
Vec2 RectTransform::Origin(const Rect& area) const {
    return PointAt(area, Pivot()) + _nudge;
}

void RectTransform::Place(bool allBelow) {
    const Settings& settings = Edit();
    const RectTransform* parent = ParentRect();
    const Rect area = AnchorArea(parent);
    if (parent) {
        _placedAt = Origin(area) + settings.position;
        if (WasMoved()) Object().SetLocalPosition({*_placedAt, Object().LocalPosition().z});
    }

    const Vec2 size = area.Size() + settings.sizeDelta;
    if (std::exchange(_placedSize, size) == size && !allBelow) return;
    std::vector<Ref<RectTransform>> inner;
    FindInnerRects(Object(), inner);
    for (const auto& rect : inner) rect->Place(allBelow);
    OnResized.Raise();
}

void RectTransform::Reshape() {
    RequestParentLayout();
    Place(false);
}

void RectTransform::RequestParentLayout() const {
    if (_ignoreLayout || !Object().Parent()) return;
    if (auto* group = Object().Parent()->Find<LayoutGroup>()) group->RequestLayout();
}

RectTransform& Widget::Transform() const {
    if (!_transform) _transform = RectTransform::Of(Object());
    return *_transform;
}

}  // namespace engine
