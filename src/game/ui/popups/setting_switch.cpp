/*
 * Turns a continuous slider into a two-state switch. Drags and taps go through Choose, which
 * redraws by way of SetOn and raises OnChanged if the state is new; outside code calls SetOn
 * directly to display a stored value silently.
 */
#include "game/ui/popups/setting_switch.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<SettingSwitch> registered;

void SettingSwitch::Describe(Fields<SettingSwitch>& fields) {
    fields.Add("_slider", &SettingSwitch::_slider)
        .Add("_backImage", &SettingSwitch::_backImage)
        .Add("_enabledColor", &SettingSwitch::_enabledColor)
        .Add("_disabledColor", &SettingSwitch::_disabledColor)
        .Add("_icon", &SettingSwitch::_icon)
        .Add("_onSprite", &SettingSwitch::_onSprite)
        .Add("_offSprite", &SettingSwitch::_offSprite);
}

void SettingSwitch::OnCreate() {
    // More than half counts as on: 0.7 snaps to 1, while 0.5 snaps to 0.
    _slider->OnValueChanged.Subscribe(this, [this](float value) { Choose(value > 0.5f); });
    _slider->OnClick.Subscribe(this, [this] { Choose(!_isOn); });
}

void SettingSwitch::SetOn(bool on) {
    _isOn = on;
    // Notifying here would run the handler above and re-enter Choose.
    _slider->SetValueWithoutNotify(on ? 1 : 0);
    _backImage->SetColor(on ? _enabledColor : _disabledColor);
    _icon->SetSprite(on ? _onSprite : _offSprite);
}

void SettingSwitch::Choose(bool on) {
    // Compared before SetOn overwrites _isOn. SetOn runs even without a change, to pull a
    // half-dragged knob back to its end.
    const bool changed = on != _isOn;
    SetOn(on);
    if (changed) OnChanged.Raise(on);
}

}  // namespace game
