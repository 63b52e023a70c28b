/*
 * Shows the consent service's forms, one during start-up and one from the settings. Both steps
 * describe their form to LoadAndShow, which loads it within a time limit, shows it and waits for
 * it to close. A failure is recorded in the shared context as CmpInitializationError, and
 * ApplyConsent marks the question as answered only while that flag is clear. The start-up step
 * first waits for the init step's verdict, and loads a form only if consent is required.
 */
#include "consent/steps/form_steps.h"

#include "consent/consent_log.h"
#include "engine/core/time.h"

namespace consent {
namespace {

using engine::NextFrame;
using engine::Task;
using engine::TaskOf;
using engine::Time;
using engine::Until;
using platform::ConsentStatus;

// Counted in frames, so that time in the background does not use them up.
constexpr float MaxTimeWaitingCmp = 20;
constexpr float MaxTimeWaitingFormLoad = 20;

// One answer of the consent service, which may come after nobody waits for it any more.
struct Answer {
    bool hasCome = false;
    // Set by the waiting side when it gives up; the callback then only writes a log line.
    bool isTooLate = false;
    std::optional<platform::FormError> error;
};

// The callback shares ownership of the answer, so it can still write there after the waiting task
// has gone. The late line is only a view: its text must outlive the callback, as a string literal
// does.
platform::IConsentSdk::Done Filling(std::shared_ptr<Answer> answer, std::string_view lateLine) {
    return [answer, lateLine](std::optional<platform::FormError> error) {
        if (answer->isTooLate) return Log("{}", lateLine);
        *answer = {.hasCome = true, .error = std::move(error)};
    };
}

}  // namespace

TaskOf<FormStep::EOutcome> FormStep::LoadAndShow(Form form) {
    const auto loaded = std::make_shared<Answer>();
    _services.sdk.LoadForm(Filling(loaded, form.lateAnswerLine));
    // Adds up frame times and gives up once the sum is above the limit. An answer given during
    // LoadForm itself skips the wait.
    for (float waited = 0; !loaded->hasCome && waited <= MaxTimeWaitingFormLoad; waited += Time::RealDelta())
        co_await NextFrame();
    if (!loaded->hasCome || loaded->error) {
        // Both flags matter: the first silences a callback that comes later, the second keeps
        // ApplyConsent from marking the question as answered.
        loaded->isTooLate = _context.CmpInitializationError = true;
        if (loaded->error) LogError("Error loading {}: {}", form.name, loaded->error->message);
        co_return loaded->error ? EOutcome::Failed : EOutcome::LoadTimedOut;
    }

    // A second answer, since the first has already come. This wait has no limit, because the
    // player may take any time over the form; isTooLate is therefore never set here, and the late
    // line can be empty.
    const auto closed = std::make_shared<Answer>();
    (_services.sdk.*form.show)(Filling(closed, {}));
    while (!closed->hasCome) co_await NextFrame();
    if (!closed->error) co_return EOutcome::Closed;
    _context.CmpInitializationError = true;
    LogError("Error showing {}: {}", form.name, closed->error->message);
    co_return EOutcome::Failed;
}

void FormStep::ApplyConsent() {
    if (!_context.CmpInitializationError) _context.SetCmpAnswered();
}

Task CmpStep::DoStep() {
    Log("CMP step started.");
    // True means only that the wait is over, by a decision or by a failure. The failure is tested
    // before the status, which may still be Unknown then.
    const bool decided = co_await WaitForVerdict();
    if (!decided)
        Log("CMP step skipped because of timeout. Probably poor internet connection.");
    else if (_context.CmpInitializationError)
        LogError("CMP step skipped because the consent service failed to initialize, see the log above.");
    else if (_context.CmpConsentStatus != ConsentStatus::Required)
        Log("CMP step skipped because consent status: {0}", static_cast<int>(_context.CmpConsentStatus));
    else
        co_await ShowConsentForm();
}

TaskOf<bool> CmpStep::WaitForVerdict() {
    float waited = 0;
    if (!_services.web.device.IsInternetReachable()) {
        Log("CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait.");
        // The loop adds a frame's time to this, say 20 + 0.02 = 20.02, and gives up after one
        // pass. A verdict that is already there still counts, as the loop is then not entered.
        waited = MaxTimeWaitingCmp;
    }
    while (IsVerdictOpen()) {
        waited += Time::RealDelta();
        // The init step runs after this one in a frame: its verdict ends the wait in the frame in which it is given.
        const int frame = Time::Frame();
        Until verdictOrNextFrame([this, frame] { return !IsVerdictOpen() || Time::Frame() != frame; });
        co_await verdictOrNextFrame;
        if (waited > MaxTimeWaitingCmp) co_return false;
    }
    co_return true;
}

Task CmpStep::ShowConsentForm() {
    Log("Try load and show consent form.");
    const Form form{"consent form", &platform::IConsentSdk::ShowForm,
                    "Consent form Load callback fired after timeout, ignoring."};
    const EOutcome outcome = co_await LoadAndShow(form);
    if (outcome == EOutcome::LoadTimedOut) Log("CMP form load timed out.");
    if (outcome == EOutcome::Closed) {
        // The status is asked anew, since the answer in the form may have changed it from
        // Required.
        _context.CmpConsentStatus = _services.sdk.Status();
        _context.IsCmpShownThisTime = true;
        Log("Consent form loaded and shown. Consent status: is {}", static_cast<int>(_context.CmpConsentStatus));
    }
    // Runs after a failed or late form too, and then sends the choices stored earlier, if there
    // are any.
    _services.analytics.ApplyConsentFromCmp();
    Log("CMP consent is done.");
    // A form that was closed with the question still open is asked again at the next start.
    if (_context.CmpConsentStatus != ConsentStatus::Required) ApplyConsent();
}

bool SettingsCmpStep::IsStepReadyToDo() const {
    return _services.sdk.PrivacyOptionsStatus() == platform::PrivacyOptionsRequirement::Required;
}

Task SettingsCmpStep::DoStep() {
    // Sets the flag and reads its old value in one step. A second call leaves at once without
    // clearing the flag, which belongs to the call that is still showing its form.
    if (std::exchange(_isShowing, true))
        co_return Log("Another instance of CMP settings is showing, or preparing to show!");
    Log("Show CMP from settings!");
    Log("Waiting for CMP consent.");
    const Form form{"privacy options form", &platform::IConsentSdk::ShowPrivacyOptionsForm,
                    "Privacy options form Load callback fired after timeout, ignoring."};
    const EOutcome outcome = co_await LoadAndShow(form);
    // Cleared for each outcome, so that the player can open the form again after a failed load.
    _isShowing = false;
    if (outcome == EOutcome::LoadTimedOut) LogError("Settings CMP form load timed out.");
    Log("Settigns cmp is finished");
    ApplyConsent();
}

}  // namespace consent
