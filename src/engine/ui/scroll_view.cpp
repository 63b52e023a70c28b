/*
 * Moves the content along one axis by dragging, gliding and springing back. The offset is never
 * stored: Offset reads it from the content's anchored position and MoveTo writes it there.
 * OnBeginDrag fixes _grip, OnDrag places the content and tracks _velocity, and once _dragging is
 * cleared OnFrame hands that velocity to Coast.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

const Registered<ScrollView> registered;

// What is left after one frame.
constexpr float kGlideKeeps = 0.965f;
constexpr float kSpeedPastEndKeeps = 0.6f;
constexpr float kOvershootKeeps = 0.82f;

constexpr float kRestingSpeed = 10;      // canvas units a second
constexpr float kSpeedSmoothing = 0.3f;  // the weight of the newest frame

// How far the content follows a finger that has pulled it past its end: ever less, and never a whole view.
float Stretched(float pull, float viewLength) {
    // The sign of the pull is kept. In a view of 400, a pull of 200 gives 110 and moves the
    // content 110 * 400 / 510, about 86.
    const float give = 0.55f * pull;
    return give * viewLength / (std::abs(give) + std::max(viewLength, 1.0f));
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("axis", &ScrollView::_axis).Add("content", &ScrollView::_content);
}

RectTransform& ScrollView::Content() const {
    // Looked up on first use, so the const getters work too; a view without children gets a new
    // one.
    if (!_content) {
        const auto children = Object().Children();
        _content = RectTransform::Of(children.empty() ? SceneObject::Create("Content", &Object()) : *children.front());
    }
    return *_content;
}

// Hangs the content from the top or the left edge.
void ScrollView::OnCreate() {
    Mask::OnCreate();
    const int axis = static_cast<int>(_axis);
    Anchors anchors = Content().GetAnchors();
    Vec2 pivot = Content().Pivot();
    // One edge for both anchors and the pivot makes an anchored position of 0 the start.
    anchors.min[axis] = anchors.max[axis] = pivot[axis] = Fraction(EAlign::TopLeft)[axis];
    Content().SetAnchors(anchors.min, anchors.max);
    Content().SetPivot(pivot);
}

void ScrollView::OnDisable() {
    _dragging = false;
    _velocity = 0;
}

// The offset grows as the content moves up or to the left.
float ScrollView::Along(Vec2 localPoint) const {
    return _axis == EDirection::Vertical ? localPoint.y : -localPoint.x;
}

float ScrollView::Offset() const {
    return Along(Content().AnchoredPosition());
}

void ScrollView::MoveTo(float offset) {
    // The inverse of Along. It does not clamp, since an overshoot passes through here too.
    if (_axis == EDirection::Vertical)
        Content().SetAnchoredY(offset);
    else
        Content().SetAnchoredX(-offset);
}

float ScrollView::ViewLength() const {
    return Transform().Size()[static_cast<int>(_axis)];
}

float ScrollView::MaxOffset() const {
    const Vec2 extent = Content().Size() + Content().Margin().Total();
    // Content of 900 with margins of 20 in a view of 600 gives 320. Short content gives 0, which
    // keeps the bounds of std::clamp in order.
    return std::max(extent[static_cast<int>(_axis)] - ViewLength(), 0.0f);
}

void ScrollView::SetOffset(float offset) {
    _velocity = 0;
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

// Rows that were added in this very frame count too.
void ScrollView::SetNormalizedOffset(float fraction) {
    Engine::System<UiSystem>().Update();
    SetOffset(fraction * MaxOffset());
}

void ScrollView::ScrollTo(const RectTransform& item) {
    Engine::System<UiSystem>().Update();
    // With the item's centre 150 below the view's, a vertical offset grows by 150.
    SetOffset(Offset() + Along(Transform().LocalRect().Center() - Vec2(Object().ToLocal(item.WorldCenter()))));
}

bool ScrollView::OnBeginDrag(const PointerEvent& event) {
    const int axis = static_cast<int>(_axis);
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    const std::optional<Vec2> local = Transform().ScreenToLocal(event.position);
    // A drag mostly across the axis is refused; a tie is accepted.
    if (!local || travel[axis] < travel[1 - axis]) return false;
    // Offset 120 with the finger at 40 gives a grip of 80, so a finger at 70 asks for 150 and the
    // content does not jump.
    _grip = Offset() - Along(*local);
    _velocity = 0;
    _dragging = true;
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> local = Transform().ScreenToLocal(event.position);
    // OnDisable can end a drag midway.
    if (!local || !_dragging) return;
    const float wanted = _grip + Along(*local);
    const float within = std::clamp(wanted, 0.0f, MaxOffset());
    const float offset = within + Stretched(wanted - within, ViewLength());
    // Must precede MoveTo, because Offset still has to give the last position.
    _velocity = Lerp(_velocity, (offset - Offset()) / Time::RealDelta(), kSpeedSmoothing);
    MoveTo(offset);
}

void ScrollView::OnFrame() {
    if (_dragging) return;
    // A press on the view stops the glide before it becomes a drag.
    if (_velocity != 0 && Input::WasPointerPressed() && Transform().ContainsScreenPoint(Input::PointerPosition()))
        _velocity = 0;
    Coast();
}

void ScrollView::Coast() {
    const float moved = Offset() + _velocity * Time::RealDelta();
    const float within = std::clamp(moved, 0.0f, MaxOffset());
    // Content past an end goes on even without speed, or it would never spring back.
    if (_velocity == 0 && moved == within) return;
    _velocity *= moved == within ? kGlideKeeps : kSpeedPastEndKeeps;
    if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
    const float overshoot = (moved - within) * kOvershootKeeps;
    // With an end at 300, 340 becomes 332.8. The last half unit is dropped so that the motion
    // finishes.
    MoveTo(std::abs(overshoot) < 0.5f ? within : within + overshoot);
}

}  // namespace engine
