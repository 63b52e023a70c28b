#include "game/data/i_ads_controller.h"
#include "platform/consent_sdk.h"
#include "playtest/gallery.h"
#include "playtest/shopping.h"

namespace playtest {
namespace {

using namespace game;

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

    auto& consent = gallery.Get<platform::IConsentSdk>();
    consent.LoadForm([&consent](auto) { consent.ShowForm({}); });
    gallery.Wait(1);
    gallery.Shoot("consent_form");
    gallery.Click("consentAllBtn");
    gallery.Wait(0.5);

    gallery.Click("settingsBtn");
    gallery.Click("_signInButton");
    gallery.Wait(1);
    gallery.Click("settingsBtn");
    gallery.Click("_achievementsButton");
    gallery.Wait(1);
    gallery.Shoot("achievements");
});

}  // namespace
}  // namespace playtest
