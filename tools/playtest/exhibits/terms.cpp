/*
 * Pictures the consent terms in a list of languages, handing each code to the manager directly;
 * every one is accepted before the next is shown.
 */
#include "consent/user_consent_manager.h"
#include "playtest/gallery.h"

namespace playtest {
namespace {

const Exhibit terms("terms", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    auto& manager = gallery.Get<consent::UserConsentManager>();
    for (const char* language : {"en", "de", "fr", "es", "pt", "it", "ru", "tr", "ar", "iw", "hi", "th"}) {
        manager.ShowGdprInGameUI(true, language);
        gallery.Wait(0.5);
        gallery.Shoot(language);
        gallery.Click("_acceptButton");
    }
});

}  // namespace
}  // namespace playtest
