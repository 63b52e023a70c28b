/*
 * Asks for the terms only when the stored version differs from the one in the settings.
 */
#include "consent/steps/gdpr_step.h"

#include "consent/consent_log.h"

namespace consent {

engine::Task GdprStep::DoStep() {
    const engine::Version& version = _services.settings.TermsPrivacyVersion;
    Log("Gdpr step started");
    Log("Terms & Privacy version: {0}", version.ToString());
    if (_context.IsTermsPrivacyVersionMatch(version)) co_return Log("Found GDPR consent, skip the step.");

    Log("This version of the terms has not been accepted. Starting the in-game window flow.");
    _context.IsGdprShownThisTime = true;
    const bool accepted = co_await _services.askForTerms();
    // A refusal stores nothing, so the next run of this step opens the window again.
    if (accepted) _context.SaveTermsPrivacyVersion(version);
}

}  // namespace consent
