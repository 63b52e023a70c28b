/*
 * Shows local ads and passes the player's clicks and closing back to LocalAds. The full-screen
 * view keeps a pointer to the ads and asks for the remaining time on every frame, while the banner
 * only places and colours itself once.
 */
#include "platform/desktop/views/ad_views.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

static const Registered<FullScreenAdView, BannerAdView> registered;

void FullScreenAdView::Describe(Fields<FullScreenAdView>& fields) {
    fields.Add("adCloseBtn", &FullScreenAdView::adCloseBtn)
        .Add("adClickBtn", &FullScreenAdView::adClickBtn)
        .Add("adStatusText", &FullScreenAdView::adStatusText)
        .Add("adDetailsText", &FullScreenAdView::adDetailsText)
        .Add("adProgress", &FullScreenAdView::adProgress);
}

// An ad must be on screen already, since its format is read here and kept for later clicks. Call
// this before the first frame or OnBack, as both may use _ads.
void FullScreenAdView::Open(LocalAds& ads) {
    _ads = &ads;
    adDetailsText->SetText(ads.CreativeDetails());
    adCloseBtn->OnClick.Subscribe(this, &FullScreenAdView::OnBack);
    adClickBtn->OnClick.Subscribe(this, [&ads, format = ads.OnScreen()->format] { ads.Click(format); });
    ShowCountdown();
}

void FullScreenAdView::OnFrame() {
    ShowCountdown();
    SystemSheet::OnFrame();
}

void FullScreenAdView::OnBack() {
    _ads->Close();
    Close();
}

void FullScreenAdView::ShowCountdown() {
    // An ad without a progress image has no countdown, so its status text is left alone too.
    if (!adProgress) return;
    const double left = _ads->SecondsUntilReward();
    adProgress->SetFillAmount(static_cast<float>(1 - left / LocalAds::kRewardSeconds));
    // Rounded up, so 0.2 seconds still reads as 1 and not as 0 while the reward is pending.
    adStatusText->SetText(left > 0 ? fmt::format("Reward in {} s", std::ceil(left))
                                   : "Reward earned. Close to collect it.");
}

void BannerAdView::Describe(Fields<BannerAdView>& fields) {
    fields.Add("bannerAd", &BannerAdView::bannerAd);
}

void BannerAdView::Open(LocalAds& ads, const LocalAds::Banner& banner) {
    // Anchors and pivot share one point, so the banner's own edge lies on its parent's: (0.5, 1)
    // for TopCenter and (0.5, 0) for any other position.
    const Vec2 edge{0.5f, banner.position == BannerPosition::TopCenter ? 1 : 0};
    bannerAd->Transform().SetAnchors(edge, edge);
    bannerAd->Transform().SetPivot(edge);
    const glm::vec4 color = banner.background;
    bannerAd->TargetGraphic()->SetColor({color.r, color.g, color.b, color.a});
    bannerAd->OnClick.Subscribe(this, [&ads] { ads.Click(AdFormat::Banner); });
}

}  // namespace platform
