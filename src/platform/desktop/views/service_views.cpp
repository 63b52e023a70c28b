/*
 * Opens a view whenever one of the local services announces something to show: an ad, a banner, a
 * consent form, a rating dialog, a report or the achievements. The constructor subscribes to the
 * services' events; each handler creates a fresh view from a template and fills it. Answers travel
 * back by callback to the service that asked.
 */
#include "platform/desktop/views/service_views.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "platform/desktop/local_services.h"
#include "platform/desktop/views/achievements_view.h"
#include "platform/desktop/views/ad_views.h"
#include "platform/desktop/views/consent_form_texts.h"
#include "platform/desktop/views/system_dialog.h"

namespace platform {

using namespace engine;

namespace {

template <class View>
View& Create(const std::string& name) {
    // The template's object must carry the View component that is asked for.
    auto& view = Instantiate<View>(Template("ui/system/" + name));
    // Lets the view outlast a scene change, so a pending answer is not lost with the scene.
    view.Object().KeepAcrossScenes();
    return view;
}

// Line by line, since a writer may turn the order of the lines round too.
std::string InReadingOrder(const ConsentFormLanguage& texts, std::string_view text,
                           const ServiceViews::RightToLeftWriter& writer) {
    // Without a writer the text is passed on as it stands, even in a right-to-left language.
    if (!texts.rightToLeft || !writer) return std::string(text);
    std::string seen;
    // The comparison includes the end, so a closing line break survives: "a\n" gives the line "a"
    // and then an empty one.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        if (start > 0) seen += '\n';
        seen += writer(texts.language, text.substr(start, end - start));
        start = end + 1;
    }
    return seen;
}

}  // namespace

// The handlers use _services long after this returns, so the services must outlive these views.
ServiceViews::ServiceViews(LocalServices& services) : _services(services) {
    services.ads.OnFullScreenOpened.Subscribe(this, &ServiceViews::OpenAd);
    services.consent.OnFormOpened.Subscribe(this, &ServiceViews::OpenConsentForm);
    services.rateDialog.OnOpened.Subscribe(this, &ServiceViews::OpenRateDialog);
    services.ads.OnBannerShown.Subscribe(this, [this](const LocalAds::Banner& banner) {
        Create<BannerAdView>("banner_ad").Open(_services.ads, banner);
    });
    services.ads.OnDebuggerOpened.Subscribe(
        this, [](const std::string& report) { Create<SystemDialog>("notice").SetTexts("Mediation debugger", report); });
    services.gameServices.OnAchievementsOpened.Subscribe(this, [this](const std::vector<AchievementRow>& rows) {
        Create<AchievementsView>("achievements").Open(_services.gameServices.PlayerDisplayName(), rows);
    });
}

void ServiceViews::OpenAd() {
    // Read from the ad on screen, which must exist when the event is raised.
    const bool rewarded = _services.ads.OnScreen()->format == AdFormat::Rewarded;
    Create<FullScreenAdView>(rewarded ? "rewarded_ad" : "interstitial_ad").Open(_services.ads);
}

// Like the service's own form, it speaks the device's language.
void ServiceViews::OpenConsentForm(LocalConsent::Form form) {
    // The position of acceptAll in the labels below. The two must change together, since any other
    // answer is passed on as a refusal.
    constexpr int kAcceptAll = 0;
    // Kept in a variable for the whole method, because texts refers into the loaded asset.
    const auto all = Assets::Load<ConsentFormTexts>(ConsentFormTexts::kName);
    const ConsentFormLanguage& texts = all->For(_services.device.Locale());
    // Captures local variables by reference, so it may only be used within this call. The answer
    // handler runs later and captures just this.
    const auto seen = [&](std::string_view text) { return InReadingOrder(texts, text, _rightToLeft); };
    auto& dialog = Create<SystemDialog>("consent_form");
    dialog.SetTexts(seen(form == LocalConsent::Form::PrivacyOptions ? texts.optionsTitle : texts.title),
                    seen(texts.message));
    dialog.SetAnswerLabels({seen(texts.acceptAll), seen(texts.refuseAll)});
    if (texts.rightToLeft) dialog.SetRightToLeft();
    dialog.OnAnswered.Subscribe(this, [this](int answer) { _services.consent.Answer(answer == kAcceptAll); });
}

// The dialog's buttons stand in the order of RateAnswer.
void ServiceViews::OpenRateDialog(const std::string& title, const std::string& message) {
    auto& dialog = Create<SystemDialog>("rate_dialog");
    dialog.SetTexts(title, message);
    // The button's index is cast straight to RateAnswer, so reordering either one changes what an
    // answer means.
    dialog.OnAnswered.Subscribe(this,
                                [this](int answer) { _services.rateDialog.Answer(static_cast<RateAnswer>(answer)); });
}

}  // namespace platform
