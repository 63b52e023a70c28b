#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/data/prelude.h"

namespace platform {
class IDevice;
}

namespace game {

// Underlines a text while a finger is on it.
class UnderscorePressedText : public Component, public IPressListener {
public:
    static void Describe(Fields<UnderscorePressedText>& fields);

    void OnTextButtonPressedAndHold() { textLabel->SetUnderlined(true); }
    void OnTextButtonReleased() { textLabel->SetUnderlined(false); }

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent&) override { OnTextButtonPressedAndHold(); }
    void OnPointerUp(const PointerEvent&) override { OnTextButtonReleased(); }
    void OnPointerExit(const PointerEvent&) override { OnTextButtonReleased(); }

    Ref<Text> textLabel;  // its own object's unless set
};

// A text that opens itself as a link.
class TextUrl : public Component, public IClickListener {
public:
    void Construct(platform::IDevice& device) { _device = &device; }

private:
    void OnPointerClick(const PointerEvent&) override;

    platform::IDevice* _device = nullptr;
};

// Puts the product's name in the place of `parameter`.
class GameNameReplacer : public Component {
public:
    static void Describe(Fields<GameNameReplacer>& fields);

private:
    void OnCreate() override;

    Ref<Text> target;
    std::string parameter;
};

}  // namespace game
