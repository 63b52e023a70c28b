#pragma once

#include "game/services/ads/ad_channel.h"

namespace game {

// Loads the banner at the bottom of the screen, and shows it for good once it is there.
class BannerChannel final : public AdChannel {
public:
    BannerChannel(platform::IAdsSdk& sdk, std::string adUnit)
        : AdChannel(sdk, platform::AdFormat::Banner, std::move(adUnit)) {}

    bool IsEnabled() const { return _bannerEnabled; }

private:
    void Subscribe(platform::AdEvents& events) override;
    void Load() override;
    void OnLoadFailed(const std::string& adUnit, platform::AdError error);
    void OnLoaded();
    void ShowBanner();
    void TryLoadBannerInSeconds(float seconds);

    bool _bannerEnabled = false;
};

}  // namespace game
