#include "engine/ui/pointer_router.h"

#include <ranges>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 20;  // logical pixels

template <class Listener>
Listener* RunningAs(Component* component) {
    return component && component->IsRunning() ? dynamic_cast<Listener*>(component) : nullptr;
}

template <class Listener>
bool Listens(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& each) { return RunningAs<Listener>(each.get()); });
}

template <class... Listeners>
SceneObject* NearestListening(SceneObject* object) {
    while (object && !(Listens<Listeners>(*object) || ...)) object = object->Parent();
    return object;
}

// By index: a listener may add components to its own object.
template <class Listener, class Call>
void ForEachListener(const Ref<SceneObject>& object, Call call) {
    for (size_t i = 0; object && i < object->Components().size(); ++i)
        if (Listener* listener = RunningAs<Listener>(object->Components()[i].get())) Guarded([&] { call(*listener); });
}

template <class Listener>
void Send(const Ref<SceneObject>& object, void (Listener::*callback)(const PointerEvent&), const PointerEvent& event) {
    ForEachListener<Listener>(object, [&](Listener& listener) { (listener.*callback)(event); });
}

SceneObject* FrontHit(Vec2 point) {
    const std::vector<Ref<SceneObject>> hits = RaycastUi(point);
    return hits.empty() ? nullptr : hits.front().Get();
}

}  // namespace

SceneObject* PressTargetOf(SceneObject* hit) {
    return NearestListening<IPressListener, IClickListener>(hit);
}

// A button keeps its place in a row that moves, so the rows above count as much as the button.
bool HasSettledFor(const SceneObject& hit, int pressFrame) {
    for (const SceneObject* object = &hit; object; object = object->Parent()) {
        const RectTransform* rect = object->Find<RectTransform>();
        if (rect && (pressFrame - rect->ShownSinceFrame() < kPressSettleFrames || pressFrame < rect->HeldUntilFrame()))
            return false;
    }
    return true;
}

bool HasRaycastTarget(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& each) {
        const auto* target = RunningAs<IRaycastTarget>(each.get());
        return target && target->IsRaycastTarget();
    });
}

void RaycastUi(Vec2 screenPoint, std::vector<Ref<SceneObject>>& hits) {
    hits.clear();
    const std::vector<ShownRect> all = Engine::System<UiSystem>().Shown();
    for (const ShownRect& shown : all | std::views::reverse) {
        SceneObject& object = shown.rect->Object();
        if (!shown.blocksRaycasts || !shown.clip.Contains(screenPoint) || !HasRaycastTarget(object)) continue;
        if (shown.rect->ContainsScreenPoint(screenPoint) && !object.IsDoomed()) hits.emplace_back(object);
    }
}

std::vector<Ref<SceneObject>> RaycastUi(Vec2 screenPoint) {
    std::vector<Ref<SceneObject>> hits;
    RaycastUi(screenPoint, hits);
    return hits;
}

void PointerRouter::Run() {
    const bool released = Input::WasPointerReleased();
    if (_isDown) Move(released ? Input::ReleasePosition() : Input::PointerPosition());
    if (_isDown && released) Release();
    if (Input::WasPointerPressed()) Press();
}

void PointerRouter::Press() {
    _event = {Input::PointerPosition(), Input::PointerPosition()};
    _isDown = _isInside = true;
    _hit = FrontHit(_event.position);
    if (_hit && !HasSettledFor(*_hit, Time::Frame())) _hit = nullptr;
    _pressed = PressTargetOf(_hit.Get());
    _clickable = NearestListening<IClickListener>(_hit.Get());
    Send(_pressed, &IPressListener::OnPointerDown, _event);
}

void PointerRouter::Move(Vec2 position) {
    _event.delta = position - _event.position;
    _event.position = position;
    if (!_dragged && glm::distance(_event.position, _event.pressPosition) > kDragThreshold) BeginDrag();
    Send(_dragged, &IDragListener::OnDrag, _event);

    const RectTransform* rect = _pressed && _event.delta != Vec2(0) ? _pressed->Find<RectTransform>() : nullptr;
    if (!rect || rect->ContainsScreenPoint(_event.position) == _isInside) return;
    _isInside = !_isInside;
    Send(_pressed, _isInside ? &IPressListener::OnPointerReturn : &IPressListener::OnPointerExit, _event);
}

void PointerRouter::BeginDrag() {
    for (Ref<SceneObject> object = _hit; object && !_dragged; object = object->Parent())
        ForEachListener<IDragListener>(object, [&](IDragListener& listener) {
            if (listener.OnBeginDrag(_event)) _dragged = object;
        });
    if (!_dragged) return;
    _clickable = nullptr;
    if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &IPressListener::OnPointerUp, _event);
}

void PointerRouter::Release() {
    _isDown = false;
    const bool clicked = _clickable && _clickable == NearestListening<IClickListener>(FrontHit(_event.position));
    Send(_pressed, &IPressListener::OnPointerUp, _event);
    Send(std::exchange(_dragged, nullptr), &IDragListener::OnEndDrag, _event);
    if (clicked) Send(_clickable, &IClickListener::OnPointerClick, _event);
}

}  // namespace engine
