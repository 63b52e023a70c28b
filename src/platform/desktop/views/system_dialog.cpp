/*
 * Turns a press on one of the buttons, or the back key, into one index for the subscribers.
 * OnCreate ties each button to its position, and both ways out meet in Answer.
 */
#include "platform/desktop/views/system_dialog.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

static const Registered<SystemDialog> registered;

void SystemDialog::Describe(Fields<SystemDialog>& fields) {
    fields.Add("dialogTitle", &SystemDialog::dialogTitle)
        .Add("dialogMessage", &SystemDialog::dialogMessage)
        .Add("answers", &SystemDialog::answers)
        .Add("answerLabels", &SystemDialog::answerLabels)
        .Add("backAnswer", &SystemDialog::backAnswer);
}

void SystemDialog::SetTexts(const std::string& title, const std::string& message) {
    dialogTitle->SetText(title);
    dialogMessage->SetText(message);
}

void SystemDialog::SetAnswerLabels(const std::vector<std::string>& labels) {
    // The shorter list sets the end: with three labels for two texts, the third label is dropped.
    for (size_t i = 0; i < std::min(labels.size(), answerLabels.size()); ++i) answerLabels[i]->SetText(labels[i]);
}

void SystemDialog::SetRightToLeft() {
    dialogMessage->SetWrap(false);
    dialogMessage->SetAlign(EAlign::TopRight);
}

void SystemDialog::OnCreate() {
    SystemSheet::OnCreate();
    for (int i = 0; i < std::ssize(answers); ++i) answers[i]->OnClick.Subscribe(this, [this, i] { Answer(i); });
}

void SystemDialog::OnBack() {
    // With -1 the key does nothing, where the base would close the sheet.
    if (backAnswer >= 0) Answer(backAnswer);
}

void SystemDialog::Answer(int index) {
    // Destroy takes effect at the end of the frame, so OnAnswered can still be raised after this.
    Close();
    OnAnswered.Raise(index);
}

}  // namespace platform
