#pragma once

#include "platform/desktop/services/local_ads.h"
#include "platform/desktop/views/system_sheet.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {

// The placeholder for an interstitial or a rewarded ad.
class FullScreenAdView : public SystemSheet {
public:
    static void Describe(engine::Fields<FullScreenAdView>& fields);
    void Open(LocalAds& ads);

private:
    void OnFrame() override;
    void OnBack() override;
    void ShowCountdown();

    LocalAds* _ads = nullptr;
    engine::Ref<engine::Button> adCloseBtn;
    engine::Ref<engine::Button> adClickBtn;
    engine::Ref<engine::Text> adStatusText;
    engine::Ref<engine::Text> adDetailsText;
    engine::Ref<engine::Image> adProgress;  // only on a rewarded ad
};

// The placeholder for the banner.
class BannerAdView : public engine::Component {
public:
    static void Describe(engine::Fields<BannerAdView>& fields);
    void Open(LocalAds& ads, const LocalAds::Banner& banner);

private:
    engine::Ref<engine::Button> bannerAd;
};

}  // namespace platform
