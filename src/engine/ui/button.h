#pragma once

#include <string>

#include "engine/ui/image.h"

namespace engine {

// A control that can be switched off. Its whole rectangle takes touches, with or without an image.
class Selectable : public Widget, public IRaycastTarget, public IPressListener {
public:
    static void Describe(Fields<Selectable>& fields);

    // Its own flag, and those of the canvas groups above it.
    bool IsInteractable() const;
    void SetInteractable(bool interactable);
    bool IsPressed() const { return _pressed; }
    // The image that shows its state: `image`, or else the one on its own object. It may have none.
    Ref<Image> TargetGraphic() const;

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnPointerReturn(const PointerEvent&) override { SetPressed(IsInteractable()); }

    virtual void ShowState();
    void PlayClickSound() const;

private:
    void SetPressed(bool pressed);

    bool _interactable = true;
    Ref<Image> _image;
    Color _pressedTint{0.9f, 0.9f, 0.9f};
    Color _disabledTint{0.65f, 0.65f, 0.65f};  // unless there is a sprite for it
    Sprite _disabledSprite;
    std::string _sound;  // a sound group

    bool _pressed = false;
};

// Goes down under the finger and reports a click. One with neither a sprite nor a `face`, such as a dimmed backdrop,
// keeps still.
class Button : public Selectable, public IClickListener {
public:
    static void Describe(Fields<Button>& fields);

    Event<> OnClick;

private:
    void OnPointerClick(const PointerEvent&) override;
    void ShowState() override;

    Ref<RectTransform> _face;  // what goes down over the lip; by default the whole button
    float _pressDepth = 6;
};

// An unseen area that reports the finger and is no control: a backdrop, or a shield for what lies behind it.
class PointerArea : public Widget, public IRaycastTarget, public IPressListener, public IClickListener {
public:
    static void Describe(Fields<PointerArea>& fields);

    Event<> OnDown;
    Event<> OnUp;
    Event<> OnClick;

private:
    void OnPointerDown(const PointerEvent&) override { OnDown.Raise(); }
    void OnPointerUp(const PointerEvent&) override { OnUp.Raise(); }
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(); }
};

}  // namespace engine
