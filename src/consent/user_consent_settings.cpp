/*
 * Loads what the publisher decided about the consent flow and checks that its steps can run in the
 * listed order. Describe ties the names in the asset to the fields, and Read adds versions to the
 * types that such a field may have. CheckSteps is separate from loading, so whoever loads the
 * settings has to call it before running the steps.
 */
#include "consent/user_consent_settings.h"

#include "consent/consent_log.h"
#include "engine/scene/registry.h"

namespace engine {

// Lies in namespace engine so that argument-dependent lookup finds it for a Version field. The
// dereference at the end counts on Fail not returning.
static void Read(const AssetNode& node, Version& value) {
    const std::optional<Version> version = Version::Parse(node.AsText());
    if (!version) node.Fail("expected a version such as \"1.0\"");
    value = *version;
}

}  // namespace engine

namespace consent {
namespace {

// Nothing refers to this object; constructing it at program start is what registers the type.
const engine::Registered<UserConsentSettings> registered;

void Require(bool holds, std::string_view message) {
    if (!holds) throw std::logic_error(fmt::format("{}{}", kLogPrefix, message));
}

bool IsTrackingStep(EStep step) {
    return step == EStep::AttStep || step == EStep::PrewarmedAttStep;
}

}  // namespace

// The strings are the keys used in the asset, so renaming one means changing the assets as well.
void UserConsentSettings::Describe(engine::Fields<UserConsentSettings>& fields) {
    fields.Add("termsLink", &UserConsentSettings::termsLink)
        .Add("privacyLink", &UserConsentSettings::privacyLink)
        .Add("companyName", &UserConsentSettings::companyName)
        .Add("companyLogo", &UserConsentSettings::companyLogo)
        .Add("topLogo", &UserConsentSettings::topLogo)
        .Add("TermsPrivacyVersion", &UserConsentSettings::TermsPrivacyVersion)
        .Add("popupTemplate", &UserConsentSettings::popupTemplate)
        .Add("steps", &UserConsentSettings::steps)
        .Add("cmpCountryCodes", &UserConsentSettings::cmpCountryCodes)
        .Add("gdprRegionCountryCodes", &UserConsentSettings::gdprRegionCountryCodes);
}

void UserConsentSettings::CheckSteps() const {
    const auto form = std::ranges::find(steps, EStep::CmpStep);
    // Has to come before the next check: it rejects an empty list, on which front() would be
    // undefined.
    Require(std::ranges::count(steps, EStep::GdprStep) != 0, "GDPR step is required!");
    Require(steps.front() == EStep::GdprStep, "GDPR step should be first!");
    Require(form != steps.end(), "CMP step is required!");
    Require(std::ranges::any_of(steps, IsTrackingStep), "ATT step is required for IOS 14.5+!");
    // Looks only from the first CmpStep onward. GdprStep, CmpStep, AttStep passes; GdprStep,
    // AttStep, CmpStep has a tracking step but none in that range, and throws.
    Require(std::any_of(form, steps.end(), IsTrackingStep), "ATT step should be after CMP step!");
}

// Compares exactly, letter case included. An empty list puts no country in the region.
bool UserConsentSettings::IsCountryInGdprRegion(std::string_view country) const {
    return std::ranges::count(gdprRegionCountryCodes, country) != 0;
}

}  // namespace consent
