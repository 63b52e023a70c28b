#include "game/services/ads/banner_channel.h"

#include "game/services/ads/banner_backdrop.h"

namespace game {

namespace {

constexpr float kRetrySeconds = 5;
constexpr glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void BannerChannel::Subscribe(platform::AdEvents& events) {
    events.LoadFailed.Subscribe(this, &BannerChannel::OnLoadFailed);
    events.Loaded.Subscribe(this, &BannerChannel::OnLoaded);
    events.Clicked.Subscribe(
        this, [](const std::string& adUnit) { Log::Info("<color=yellow>Banner Ad Clicked: </color>{}", adUnit); });
}

void BannerChannel::Load() {
    _sdk.CreateBanner(_adUnit, platform::BannerPosition::BottomCenter);
    _sdk.SetBannerPlacement(_adUnit, "my_banner_placement");
    _sdk.SetBannerBackgroundColor(_adUnit, kGrey);
}

void BannerChannel::OnLoadFailed(const std::string& adUnit, platform::AdError error) {
    Log::Info("<color=yellow>Banner Ad Load Failed: {0} {1} </color>", adUnit, static_cast<int>(error));
    TryLoadBannerInSeconds(kRetrySeconds);
}

void BannerChannel::OnLoaded() {
    Log::Info("<color=yellow>Banner Ad Loaded: </color>{}", _adUnit);
    if (!_bannerEnabled) ShowBanner();
}

void BannerChannel::ShowBanner() {
    _sdk.ShowBanner(_adUnit);
    if (BannerBackground::Instance) BannerBackground::Instance->ToggleBackground(true);
    _bannerEnabled = true;
}

void BannerChannel::TryLoadBannerInSeconds(float seconds) {
    After(seconds, [this] {
        if (!_bannerEnabled) Load();
    });
}

}  // namespace game
