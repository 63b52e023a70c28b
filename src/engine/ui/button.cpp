#include "engine/ui/button.h"

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"

namespace engine {

static const Registered<Button, PointerArea> registered;

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::_interactable)
        .Add("image", &Selectable::_image)
        .Add("pressedTint", &Selectable::_pressedTint)
        .Add("disabledTint", &Selectable::_disabledTint)
        .Add("disabledSprite", &Selectable::_disabledSprite)
        .Add("sound", &Selectable::_sound);
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const CanvasGroup* group = object->Find<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return _interactable;
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable) return;
    _pressed = false;
    if (IsRunning()) ShowState();
}

Ref<Image> Selectable::TargetGraphic() const {
    return _image ? _image : Object().Find<Image>();
}

void Selectable::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) ShowState();
}

void Selectable::ShowState() {
    const Ref<Image> image = TargetGraphic();
    if (!image || !image->GetSprite()) return;
    if (_interactable)
        image->SetStateLook(_pressed ? _pressedTint : kWhite, {});
    else
        image->SetStateLook(_disabledSprite ? kWhite : _disabledTint, _disabledSprite);
}

void Selectable::PlayClickSound() const {
    Audio::Play(_sound);
}

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Selectable>()
        .Add("onClick", &Button::OnClick)
        .Add("face", &Button::_face)
        .Add("pressDepth", &Button::_pressDepth);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    PlayClickSound();
    OnClick.Raise();
}

void Button::ShowState() {
    Selectable::ShowState();
    const Ref<Image> image = TargetGraphic();
    if (_face || (image && image->GetSprite()))
        (_face ? *_face : Transform()).SetNudge({0, IsPressed() ? -_pressDepth : 0});
}

void PointerArea::Describe(Fields<PointerArea>& fields) {
    fields.Add("onDown", &PointerArea::OnDown).Add("onUp", &PointerArea::OnUp).Add("onClick", &PointerArea::OnClick);
}

}  // namespace engine
