#pragma once

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/data/prelude.h"

namespace game {

// A slider that is only ever on or off, with an icon that says which. A tap turns it over; a drag takes it along.
class SettingSwitch : public Component {
public:
    static void Describe(Fields<SettingSwitch>& fields);

    void SetOn(bool on);  // raises nothing

    Event<bool> OnChanged;

private:
    void OnCreate() override;
    void Choose(bool on);

    Ref<Slider> _slider;
    Ref<Image> _backImage;
    Color _enabledColor;
    Color _disabledColor;
    Ref<Image> _icon;
    Sprite _onSprite;
    Sprite _offSprite;

    bool _isOn = false;
};

}  // namespace game
