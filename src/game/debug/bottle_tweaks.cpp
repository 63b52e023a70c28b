/*
 * Lets the bottle's flight be tuned with sliders while the game runs. A moved slider publishes its
 * value, BottleTweaks writes it into the bottle, and the preferences keep it for next time. Show
 * has to offer the current flight as starting values before the sliders first appear, since each
 * one reads its stored value when it is created.
 */
#include "game/debug/bottle_tweaks.h"

#include <cmath>

#include "engine/scene/registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/play/bottle/bottle_control.h"
#include "platform/preferences.h"

namespace game {

static const Registered<TweakableFloat, BottleTweaks> registered;

void TweakableFloat::Describe(Fields<TweakableFloat>& fields) {
    fields.Add("slider", &TweakableFloat::slider)
        .Add("label", &TweakableFloat::label)
        .Add("value", &TweakableFloat::value)
        .Add("minValue", &TweakableFloat::minValue)
        .Add("maxValue", &TweakableFloat::maxValue)
        .Add("nameParam", &TweakableFloat::nameParam);
}

void TweakableFloat::OnCreate() {
    const float stored = _preferences->GetFloat(Key(), minValue);
    slider->SetRange(minValue, maxValue);
    slider->SetValue(stored);
    // Subscribed after the range and the value are set; the call at the end then publishes the
    // starting value once.
    slider->OnValueChanged.Subscribe(this, &TweakableFloat::OnSliderChange);
    label->SetText(nameParam);
    OnSliderChange(stored);
}

void TweakableFloat::OnSliderChange(float v) {
    SetFloatValue(v);
    // Rounded down to thousandths for display only: 1.2349 shows as 1.234, while the full value is
    // published and stored.
    value->SetText(fmt::format("{}", std::floor(v * 1000) / 1000));
    _preferences->SetFloat(Key(), v);
    _preferences->Save();
}

void TweakableFloat::SetFloatValue(float newValue) {
    _floatValue = newValue;
    OnFloatValueChanged.Raise(newValue);
}

void TweakableFloat::Suggest(float start) {
    // Works only before the slider's first OnCreate, which stores a value itself and so creates
    // the key.
    if (!_preferences->HasKey(Key())) _preferences->SetFloat(Key(), start);
}

void BottleTweaks::Describe(Fields<BottleTweaks>& fields) {
    fields.Add("gravity", &BottleTweaks::gravity)
        .Add("horizontalSpeed", &BottleTweaks::horizontalSpeed)
        .Add("verticalSpeed", &BottleTweaks::verticalSpeed)
        .Add("speedFlip", &BottleTweaks::speedFlip)
        .Add("overshootKoeff", &BottleTweaks::overshootKoeff)
        .Add("rootView", &BottleTweaks::rootView)
        .Bindable("Show", &BottleTweaks::Show)
        .Bindable("Hide", &BottleTweaks::Hide);
}

void BottleTweaks::Construct(BottleControl& bottleControl) {
    bottle = bottleControl;
}

void BottleTweaks::OnCreate() {
    Hide();
    gravity->OnFloatValueChanged.Subscribe(this, &BottleTweaks::ApplyGravity);
    horizontalSpeed->OnFloatValueChanged.Subscribe(this, &BottleTweaks::ApplyKick);
    verticalSpeed->OnFloatValueChanged.Subscribe(this, &BottleTweaks::ApplyKick);
    speedFlip->OnFloatValueChanged.Subscribe(this, [this](float value) { bottle->SetSpeedKoeff(value); });
    overshootKoeff->OnFloatValueChanged.Subscribe(this, [this](float value) { bottle->SetOvershootKoeff(value); });
}

void BottleTweaks::Show() {
    // Comes before the activation, and before the tuning it reads is overwritten below.
    SuggestCurrentFlight();
    rootView->SetActive(true);
    bottle->Tuning().firstKickPower = 1;
    ApplyGravity();
    ApplyKick();
    // These two run the other way: the bottle's present value is published and written back to it
    // by the subscriber, while the slider stays where it is.
    overshootKoeff->SetFloatValue(bottle->OvershootKoeff());
    speedFlip->SetFloatValue(bottle->SpeedKoeff());
}

// Tuning starts from the game's own jump, not from five minimums.
void BottleTweaks::SuggestCurrentFlight() {
    const KickSettings& kick = bottle->Tuning();
    gravity->Suggest(kick.gravity);
    horizontalSpeed->Suggest(kick.Velocity(1).x);
    verticalSpeed->Suggest(kick.Velocity(1).y);
    speedFlip->Suggest(bottle->SpeedKoeff());
    overshootKoeff->Suggest(bottle->OvershootKoeff());
}

void BottleTweaks::ApplyGravity() {
    bottle->Tuning().gravity = gravity->FloatValue();
}

void BottleTweaks::ApplyKick() {
    // Both parts are read each time, so moving one slider keeps the other's value. A slider that
    // has published nothing yet reads as 0.
    bottle->Tuning().firstKickVector = {horizontalSpeed->FloatValue(), verticalSpeed->FloatValue(), 0};
}

}  // namespace game
