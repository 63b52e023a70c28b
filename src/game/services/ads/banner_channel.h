#pragma once

#include "game/services/ads/ad_channel.h"

namespace game {

// Loads the banner at the bottom of the screen, and shows it for good once it is there.
class BannerChannel final : public AdChannel {
public:
    BannerChannel(platform::IAdsSdk& sdk, std::string adUnit)
        : AdChannel(sdk, platform::AdFormat::Banner, std::move(adUnit)) {}

    // The banner is on the screen: the service has said that it is displayed.
    bool IsEnabled() const { return _bannerEnabled; }

private:
    void Subscribe(platform::AdEvents& events) override;
    void Load() override;
    void OnLoadFailed(const std::string& adUnit, platform::AdError error);
    void OnLoaded();
    void ShowBanner();
    void OnDisplayed();
    void OnDisplayFailed(const std::string& adUnit, platform::AdError error);
    void TryLoadBannerInSeconds(float seconds);

    bool _showAsked = false;  // and not refused
    bool _bannerEnabled = false;
};

}  // namespace game
