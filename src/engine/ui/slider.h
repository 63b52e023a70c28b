#pragma once

#include "engine/ui/button.h"

namespace engine {

// A value chosen along a horizontal track. The handle travels across its parent's rectangle.
// As a `switch` it does not jump to a touch: a tap only raises OnClick, and a drag moves it.
class Slider : public Selectable, public IClickListener, public IDragListener {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return _value; }
    // Clamped. Raises OnValueChanged when it differs, also from inside one of its handlers.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetRange(float min, float max);

    Event<float> OnValueChanged;
    Event<> OnClick;

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override;
    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { MoveTo(event.position); }

    void MoveTo(Vec2 screenPoint);
    void ShowValue();

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    bool _switch = false;
    Ref<RectTransform> _handle;
    Ref<Image> _fill;
};

}  // namespace engine
