#include "platform/desktop/views/service_views.h"

#include "engine/scene/template.h"
#include "platform/desktop/local_services.h"
#include "platform/desktop/views/achievements_view.h"
#include "platform/desktop/views/ad_views.h"
#include "platform/desktop/views/system_dialog.h"

namespace platform {

using namespace engine;

namespace {

template <class View>
View& Create(const std::string& name) {
    auto& view = Instantiate<View>(Template("ui/system/" + name));
    view.Object().KeepAcrossScenes();
    return view;
}

}  // namespace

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
    const bool rewarded = _services.ads.OnScreen()->format == AdFormat::Rewarded;
    Create<FullScreenAdView>(rewarded ? "rewarded_ad" : "interstitial_ad").Open(_services.ads);
}

void ServiceViews::OpenConsentForm() {
    constexpr int kAcceptAll = 0;
    Create<SystemDialog>("consent_form").OnAnswered.Subscribe(this, [this](int answer) {
        _services.consent.Answer(answer == kAcceptAll);
    });
}

// The dialog's buttons stand in the order of RateAnswer.
void ServiceViews::OpenRateDialog(const std::string& title, const std::string& message) {
    auto& dialog = Create<SystemDialog>("rate_dialog");
    dialog.SetTexts(title, message);
    dialog.OnAnswered.Subscribe(this,
                                [this](int answer) { _services.rateDialog.Answer(static_cast<RateAnswer>(answer)); });
}

}  // namespace platform
