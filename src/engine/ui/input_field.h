#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

// One line of typed text. It takes the keyboard when it appears (unless `autoFocus` is off) or is touched.
class InputField : public Selectable, public IDrawable {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const { return _text; }
    // Drops control characters and what passes the limit.
    void SetText(std::string_view text);
    // In characters; 0 is no limit.
    void SetCharacterLimit(int limit);

    bool IsFocused() const;
    void Focus();
    void Blur();

    Event<const std::string&> OnValueChanged;
    Event<> OnSubmit;  // the return key

    // The caret.
    void Draw(DrawList& list) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent&) override;

    bool IsInReach() const;
    void ShowText();

    std::string _text;
    Ref<Text> _label;
    Ref<SceneObject> _placeholder;  // shown while there is no text
    int _characterLimit = 0;
    bool _autoFocus = true;

    double _blinkStart = 0;  // real seconds
};

}  // namespace engine
