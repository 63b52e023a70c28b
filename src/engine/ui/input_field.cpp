/*
 * Edits one line of text from the keyboard and draws a blinking caret after it. Typed keys, code
 * and a new limit go through SetText(), which filters the text, updates the label and reports a
 * change. The focus itself is kept by the UiSystem, so one field at most has it, and OnFrame()
 * ignores keys unless this field is focused and can be reached.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/quads.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

const Registered<InputField> registered;

constexpr double kBlinkSeconds = 1;
constexpr Rect kCaret{{0.03f, -0.12f}, {0.1f, 0.82f}};  // em from the end of the baseline

bool IsControlCharacter(char32_t character) {
    // Covers the ranges below the space and from 7F to 9F, so line breaks and tabs are dropped
    // too.
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Base<Selectable>()
        .Add("text", &InputField::_text)
        .Add("label", &InputField::_label)
        .Add("placeholder", &InputField::_placeholder)
        .Add("characterLimit", &InputField::_characterLimit)
        .Add("autoFocus", &InputField::_autoFocus);
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, IsControlCharacter);
    // The limit counts decoded characters, not bytes, so the cut never splits a UTF-8 sequence.
    if (_characterLimit > 0 && std::ssize(characters) > _characterLimit) characters.resize(_characterLimit);
    const std::string accepted = EncodeUtf8(characters);
    // Text that comes out the same after filtering raises no event. Listeners get the local copy,
    // which stays intact if one of them sets the text again.
    if (std::exchange(_text, accepted) == accepted) return;
    ShowText();
    OnValueChanged.Raise(accepted);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    // Runs the present text through the new limit; if that shortens it, OnValueChanged is raised.
    SetText(_text);
}

bool InputField::IsFocused() const {
    return Engine::System<UiSystem>().KeyboardFocus() == this;
}

void InputField::Focus() {
    if (!IsRunning()) return;
    Engine::System<UiSystem>().SetKeyboardFocus(this);
    _blinkStart = Time::RealNow();
}

void InputField::Blur() {
    // The check keeps a field that is being hidden from taking the focus away from another.
    if (IsFocused()) Engine::System<UiSystem>().SetKeyboardFocus(nullptr);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
    if (_autoFocus) Focus();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

void InputField::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) Focus();
}

void InputField::OnFrame() {
    const bool erases = Input::WasKeyPressed("backspace");
    const bool submits = Input::WasKeyPressed("return");
    // The cheap tests come first, so the raycast runs just for a focused field in a frame with
    // keys.
    if ((!erases && !submits && Input::TypedText().empty()) || !IsFocused() || !IsInReach()) return;
    std::u32string characters = DecodeUtf8(_text);
    // Backspace acts before the typed text is added: "abc" with backspace and "d" in one frame
    // gives "abd".
    if (erases && !characters.empty()) characters.pop_back();
    SetText(EncodeUtf8(characters) + Input::TypedText());
    // Raised after SetText(), so listeners see what was typed in the same frame.
    if (submits) OnSubmit.Raise();
}

// A field under a popup keeps the focus for later, but takes no keys.
bool InputField::IsInReach() const {
    // Tests the centre of the field: the front hit must be the field or something below it.
    const std::vector<Ref<SceneObject>> hits = RaycastUi(Transform().ScreenRect().Center());
    return IsInteractable() && !hits.empty() && hits.front()->IsWithin(Object());
}

void InputField::ShowText() {
    // Restarts the blink, so the caret is visible right after a change.
    _blinkStart = Time::RealNow();
    if (_placeholder) _placeholder->SetActive(_text.empty());
    if (!_label) return;
    // Typed tags must show as plain characters.
    _label->SetMarkup(false);
    _label->SetWrap(false);
    _label->SetText(_text);
}

void InputField::Draw(DrawList& list) {
    if (!_label || !IsFocused() || std::fmod(Time::RealNow() - _blinkStart, kBlinkSeconds) > kBlinkSeconds / 2) return;
    const Rect box = _label->Transform().LocalRect();
    const Vec2 foot = _label->EndOfText(box);
    const float em = _label->FittedFontSize(box.Size());
    std::vector<FlatVertex> vertices;
    AppendQuad(vertices, {foot + kCaret.min * em, foot + kCaret.max * em}, kWholeTexture, _label->GetColor());
    // The caret is measured in the label's space, hence the label's matrix.
    list.AddQuads(vertices, {}, _label->Object().WorldMatrix());
}

}  // namespace engine
