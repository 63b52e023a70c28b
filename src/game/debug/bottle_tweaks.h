#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace platform {
class IPreferences;
}

namespace game {

class BottleControl;

// A labelled slider whose value is kept in the preferences. It publishes nothing before it is first shown.
class TweakableFloat : public Component {
public:
    static void Describe(Fields<TweakableFloat>& fields);
    void Construct(platform::IPreferences& preferences) { _preferences = &preferences; }

    float FloatValue() const { return _floatValue; }
    // Publishes the value; the slider and what is stored stay as they are.
    void SetFloatValue(float newValue);
    // Where it starts, unless it has been used before. Without this it starts at its minimum.
    void Suggest(float start);

    Event<float> OnFloatValueChanged;

private:
    void OnCreate() override;
    void OnSliderChange(float v);
    std::string Key() const { return "pp" + nameParam; }

    Ref<Slider> slider;
    Ref<Text> label;
    Ref<Text> value;
    float minValue = 0;
    float maxValue = 1;
    std::string nameParam;

    platform::IPreferences* _preferences = nullptr;
    float _floatValue = 0;
};

// Sliders for the bottle's flight. Preparing a level puts the kick and the gravity back; Show applies them again.
class BottleTweaks : public Component {
public:
    static void Describe(Fields<BottleTweaks>& fields);
    void Construct(BottleControl& bottleControl);

    void Show();
    void Hide() { rootView->SetActive(false); }

private:
    void OnCreate() override;
    void SuggestCurrentFlight();
    void ApplyGravity();
    void ApplyKick();

    Ref<TweakableFloat> gravity;
    Ref<TweakableFloat> horizontalSpeed;
    Ref<TweakableFloat> verticalSpeed;
    Ref<TweakableFloat> speedFlip;
    Ref<TweakableFloat> overshootKoeff;
    Ref<SceneObject> rootView;

    Ref<BottleControl> bottle;
};

}  // namespace game
