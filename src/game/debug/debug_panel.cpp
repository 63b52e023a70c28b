/*
 * Shows the registered options as rows and carries a developer's input back to them.
 * DeveloperTools creates the tools in developer mode, DebugPanel builds the rows when it is first
 * shown, and a DebugOptionRow then reads its option again each frame. Rows keep pointers to the
 * registry's options, so the registry must not change once they are built.
 */
#include "game/debug/debug_panel.h"

#include <limits>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace game {

static const Registered<DeveloperTools, DebugPanel, DebugOptionRow, DebugSwitch> registered;

void DeveloperTools::Describe(Fields<DeveloperTools>& fields) {
    fields.Add("toolsTemplate", &DeveloperTools::toolsTemplate);
}

void DeveloperTools::OnFirstFrame() {
    // Outside developer mode the template is not instantiated by this component.
    if (Application::IsDeveloperMode()) Instantiate(toolsTemplate, &Object());
}

void DebugPanel::Describe(Fields<DebugPanel>& fields) {
    fields.Add("rootView", &DebugPanel::rootView)
        .Add("rows", &DebugPanel::rows)
        .Add("headingTemplate", &DebugPanel::headingTemplate)
        .Add("rowTemplates", &DebugPanel::rowTemplates)
        .Bindable("Show", &DebugPanel::Show)
        .Bindable("Hide", &DebugPanel::Hide);
}

void DebugPanel::OnFrame() {
    if (Input::WasKeyPressed("f1")) rootView->IsActiveSelf() ? Hide() : Show();
}

void DebugPanel::Show() {
    rootView->SetActive(true);
    // Rows are built at the first opening and reused after that.
    if (rows->Children().empty()) AddRows();
}

void DebugPanel::AddRows() {
    for (const auto& [category, options] : _registry->Categories()) {
        Instantiate<Text>(headingTemplate, rows.Get()).SetText(category.empty() ? "Other" : category);
        // A kind of option without a row template makes at() throw, so the map needs an entry for
        // each kind in use.
        for (const DebugOption& option : options)
            Instantiate<DebugOptionRow>(rowTemplates.at(option.Kind()), rows.Get()).Bind(option);
    }
}

int DebugPanel::AndroidBackPriority() const {
    // No other handler can have a higher priority, so the open panel need not give way to one.
    return std::numeric_limits<int>::max();
}

bool DebugPanel::HandleAndroidBack() {
    Hide();
    return true;
}

void DebugOptionRow::Describe(Fields<DebugOptionRow>& fields) {
    fields.Add("label", &DebugOptionRow::label)
        .Add("value", &DebugOptionRow::value)
        .Add("field", &DebugOptionRow::field)
        .Add("button", &DebugOptionRow::button)
        .Add("previousButton", &DebugOptionRow::previousButton);
}

void DebugOptionRow::Bind(const DebugOption& option) {
    _option = &option;
    label->SetText(option.Label());
    (field ? field->Object() : button ? button->Object() : value->Object()).SetName(option.Name());
    if (previousButton) previousButton->OnClick.Subscribe(this, [&option] { option.Step(-1); });
    // An editable option is a switch or a choice here and steps on by one; one without a setter is
    // pressed.
    if (button) button->OnClick.Subscribe(this, [&option] { option.IsEditable() ? option.Step(1) : option.Press(); });
    // Submitting just leaves the field. OnFrame then sees it unfocused and applies the text.
    if (field) field->OnSubmit.Subscribe(this, [this] { field->Blur(); });
    ShowValue();
}

void DebugOptionRow::OnFrame() {
    // A focused field is left alone, or ShowValue would overwrite the typing.
    if (!_option || (field && field->IsFocused())) return;
    // What has been typed counts once the field is left.
    if (field && field->GetText() != _shownText && !_option->Set(field->GetText())) Audio::Play("ui_denied");
    ShowValue();
}

// Closing the panel abandons what was being typed.
void DebugOptionRow::OnDisable() {
    // With the shown text back in place, OnFrame finds no difference to apply when the panel opens
    // again.
    if (field) field->SetText(_shownText);
}

void DebugOptionRow::ShowValue() {
    const bool available = _option->IsAvailable();
    // ValueText gives a button the dash even when it is available, so "Run" is put in here.
    _shownText = _option->Kind() == DebugOption::EKind::Button && available ? "Run" : _option->ValueText();
    if (value) value->SetText(_shownText);
    if (button) button->SetInteractable(available);
    if (!field) return;
    field->SetInteractable(available);
    field->SetText(_shownText);
}

void DebugSwitch::Describe(Fields<DebugSwitch>& fields) {
    fields.Add("target", &DebugSwitch::target).Bindable("Toggle", &DebugSwitch::Toggle);
}

}  // namespace game
