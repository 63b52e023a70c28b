/*
 * Turns a horizontal place on the track into a value and shows it through the handle and the fill.
 * Presses and drags go through MoveTo to SetValue, which stores the value, redraws it and then
 * raises the event.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/registry.h"

namespace engine {

static const Registered<Slider> registered;

void Slider::Describe(Fields<Slider>& fields) {
    fields.Base<Selectable>()
        .Add("value", &Slider::_value)
        .Add("min", &Slider::_min)
        .Add("max", &Slider::_max)
        .Add("wholeNumbers", &Slider::_wholeNumbers)
        .Add("switch", &Slider::_switch)
        .Add("handle", &Slider::_handle)
        .Add("fill", &Slider::_fill)
        .Add("onClick", &Slider::OnClick);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping: with whole numbers, 3.4 over a value of 3 raises
    // nothing.
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounding comes first, so the result stays in range even when a limit is not whole: 2.6 with
    // a maximum of 2.5 becomes 3, then 2.5.
    _value = std::max(_min, std::min(_wholeNumbers ? std::round(value) : value, _max));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Fits the old value to the new range and redraws, as its fraction may change even if it does
    // not.
    SetValue(_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!_switch) MoveTo(event.position);
}

void Slider::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    PlayClickSound();
    OnClick.Raise();
}

bool Slider::OnBeginDrag(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    return IsInteractable() && travel.x >= travel.y;
}

void Slider::MoveTo(Vec2 screenPoint) {
    const RectTransform* above = _handle ? _handle->Object().Parent()->FindInParents<RectTransform>() : nullptr;
    const RectTransform& track = above ? *above : Transform();
    const std::optional<Vec2> local = track.ScreenToLocal(screenPoint);
    if (!local || !IsInteractable()) return;
    // On a track from -100 to 100, a touch at 50 is 0.75, or 7.5 in a range of 0 to 10.
    SetValue(Lerp(_min, _max, InverseLerp(track.LocalRect().min.x, track.LocalRect().max.x, local->x)));
}

void Slider::ShowValue() {
    const float fraction = InverseLerp(_min, _max, _value);
    if (_fill) _fill->SetFillAmount(fraction);
    if (_handle) _handle->SetAnchors({fraction, _handle->GetAnchors().min.y}, {fraction, _handle->GetAnchors().max.y});
}

}  // namespace engine
