#include "game/data/i_ads_controller.h"
#include "platform/consent_sdk.h"
#include "playtest/gallery.h"
#include "playtest/shopping.h"

namespace playtest {
namespace {

using namespace game;

// Opens one of the consent service's forms, pictures it and answers it.
void ShootConsentForm(Gallery& gallery, bool fromSettings, const std::string& name, const std::string& answer) {
    auto& consent = gallery.Get<platform::IConsentSdk>();
    consent.LoadForm(
        [&consent, fromSettings](auto) { fromSettings ? consent.ShowPrivacyOptionsForm({}) : consent.ShowForm({}); });
    gallery.Wait(1);
    gallery.Shoot(name);
    gallery.Click(answer);
    gallery.Wait(0.5);
}

// The placeholders that the local services draw where a device would show its vendors' views.
const Exhibit services("services", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    gallery.Wait(1);
    gallery.Shoot("banner");

    IAdsController& ads = *IAdsController::Instance;
    ads.SetAdDelay(0);
    ads.ShowInterstitialIfAvailable("gallery", [] {});
    gallery.Wait(0.5);
    gallery.Shoot("interstitial");
    gallery.Click("adCloseBtn");
    gallery.Wait(0.5);

    OpenShop(gallery);
    gallery.Click("giftAdsButton");
    gallery.Wait(1);
    gallery.Shoot("rewarded_counting");
    gallery.Wait(2.5);
    gallery.Shoot("rewarded_earned");
    gallery.Click("adCloseBtn");
    gallery.Wait(0.5);
    gallery.Click("closeBtn");

    ShootConsentForm(gallery, false, "consent_form", "consentAllBtn");
    gallery.Click("settingsBtn");
    gallery.Click("_signInButton");
    gallery.Wait(1);
    gallery.Click("settingsBtn");
    gallery.Click("_achievementsButton");
    gallery.Wait(1);
    gallery.Shoot("achievements");
});

// The consent service's two forms in the device's language, whether or not its region would be asked.
void ShowConsentForms(Gallery& gallery) {
    gallery.ReachMenu();
    ShootConsentForm(gallery, false, "consent_form", "consentNoneBtn");
    ShootConsentForm(gallery, true, "privacy_options_form", "consentAllBtn");
}

const Exhibit german("consent_forms_de", Exhibit::kEveryShape, &ShowConsentForms, false, "de-DE");
const Exhibit arabic("consent_forms_ar", Exhibit::kEveryShape, &ShowConsentForms, false, "ar-SA");
const Exhibit hindi("consent_forms_hi", Exhibit::kEveryShape, &ShowConsentForms, false, "hi-IN");

}  // namespace
}  // namespace playtest
