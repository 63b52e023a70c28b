#pragma once

#include "consent/steps/base_step.h"

namespace consent {

// Loads one of the consent service's forms, and shows it until the player closes it.
class FormStep : public BaseStep {
public:
    using BaseStep::BaseStep;

protected:
    struct Form {
        std::string_view name;  // for the log
        void (platform::IConsentSdk::*show)(platform::IConsentSdk::Done);
        std::string_view lateAnswerLine;
    };
    enum class EOutcome { Closed, Failed, LoadTimedOut };

    // Anything but Closed also sets the context's error flag.
    engine::TaskOf<EOutcome> LoadAndShow(Form form);
    void ApplyConsent();
};

// The consent form of the start-up flow, for the players of whom the init step requires it.
class CmpStep : public FormStep {
public:
    using FormStep::FormStep;
    engine::Task DoStep() override;

private:
    engine::TaskOf<bool> WaitForVerdict();
    engine::Task ShowConsentForm();
};

// The privacy options form of the settings, one at a time.
class SettingsCmpStep : public FormStep {
public:
    using FormStep::FormStep;
    bool IsStepReadyToDo() const override;
    engine::Task DoStep() override;

private:
    bool _isShowing = false;
};

}  // namespace consent
