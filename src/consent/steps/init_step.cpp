/*
 * Settles the consent status that later steps go by. DoStep gets the region and the country list,
 * and DecideNotRequired closes the matter for a country that needs no form, unless a recent answer
 * is stored. Otherwise AskConsentService sends the request and waits frame by frame, while
 * ConsentInfoUpdateCallback writes the answer into the shared context, which ends the wait.
 */
#include "consent/steps/init_step.h"

#include "consent/branch.h"
#include "consent/consent_log.h"
#include "engine/core/time.h"

namespace consent {
namespace {

using platform::ConsentStatus;

constexpr float MaxTimeWaitingInit = 15;  // seconds of frames

}  // namespace

engine::Task InitStep::DoStep() {
    // Cleared for each run, or a step that once timed out would go on ignoring its callback.
    _timedOut = false;
    _context.SaveVersionOfVarnelAsCurrent();

    CmpCountries countries(_services.web, _services.settings.cmpCountryCodes);
    RegionCode regionCode(_services.web);
    Branch update(countries.UpdateCountries());
    const std::string region = co_await regionCode.Get();
    // The country check below needs the updated list, so the update is joined first.
    co_await update.Join();
    Log("Region is: {}", region);

    if (!_context.CmpEverShown() && !countries.IsCmpRequiredForCountry(region)) co_return DecideNotRequired(region);
    co_await AskConsentService();
    // Also reached after an error or a timeout: a stored answer that is recent enough still counts
    // as Obtained and is applied.
    if (!_context.CmpEverShown()) co_return;
    Log("CMP was shown once, so we'll skip showing cmp!");
    _context.CmpConsentStatus = ConsentStatus::Obtained;
    _services.analytics.ApplyConsentFromCmp();
}

void InitStep::DecideNotRequired(const std::string& region) {
    Log("Module decided, that CMP not required! Region is: {}", region);
    _context.CmpConsentStatus = ConsentStatus::NotRequired;
    // What the player once refused stays refused, however old the answer is.
    if (_services.analytics.HasAnswerFromCmp())
        _services.analytics.ApplyConsentFromCmp();
    else
        _services.analytics.SetConsent(true);
}

engine::Task InitStep::AskConsentService() {
    _services.sdk.UpdateConsentInfo(WhileAlive([this](const auto& error) { ConsentInfoUpdateCallback(error); }));
    // The verdict is tested before the first wait, so an answer that comes during the call itself
    // costs no frame.
    for (float waited = engine::Time::RealDelta(); IsVerdictOpen(); waited += engine::Time::RealDelta()) {
        if (waited > MaxTimeWaitingInit) {
            _timedOut = _context.CmpInitializationError = true;
            co_return LogError("Init step timed out waiting for the consent service's response.");
        }
        co_await engine::NextFrame();
    }
}

void InitStep::ConsentInfoUpdateCallback(const std::optional<platform::FormError>& error) {
    // By now the timeout has set the error flag and DoStep has moved on, so a late answer must not
    // change the status.
    if (_timedOut) return Log("The consent service answered after the timeout, ignoring.");
    if (error) {
        _context.CmpInitializationError = true;
        return Log("Error updating consent information: {}", error->message);
    }
    const ConsentStatus status = _services.sdk.Status();
    // The service is asked only when the country list demands the form or a recent answer exists,
    // so its "no form needed" is overruled. Obtained without a recent stored answer becomes
    // Required, and the player is asked again.
    if (status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained) {
        Log("Force init CMP, since region is not EU&UK but require CMP in setup.");
        Log("Result from provider is {0}", engine::EnumName(status));
        _context.CmpConsentStatus = ConsentStatus::Required;
    } else {
        _context.CmpConsentStatus = status;
        Log("CMP consent status received from provider: {}", engine::EnumName(status));
    }
    // The form's step may look before this one goes on, and must not find a form required that has been answered.
    if (!IsVerdictOpen() && _context.CmpEverShown()) _context.CmpConsentStatus = ConsentStatus::Obtained;
}

}  // namespace consent
