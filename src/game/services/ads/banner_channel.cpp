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
    events.Displayed.Subscribe(this, [this](const std::string&) { OnDisplayed(); });
    events.DisplayFailed.Subscribe(this, &BannerChannel::OnDisplayFailed);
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
    if (!_showAsked) ShowBanner();
}

void BannerChannel::ShowBanner() {
    _showAsked = true;
    _sdk.ShowBanner(_adUnit);
}

// The backdrop and the bottle's death check follow the banner that is really there, never the one that was asked for.
void BannerChannel::OnDisplayed() {
    if (std::exchange(_bannerEnabled, true)) return;
    if (BannerBackground::Instance) BannerBackground::Instance->ToggleBackground(true);
}

// A banner that could not be shown is loaded and shown again later, as one that could not be loaded is.
void BannerChannel::OnDisplayFailed(const std::string& adUnit, platform::AdError error) {
    Log::Info("<color=yellow>Banner Ad Display Failed: {0} {1} </color>", adUnit, static_cast<int>(error));
    if (_bannerEnabled) return;
    _showAsked = false;
    TryLoadBannerInSeconds(kRetrySeconds);
}

void BannerChannel::TryLoadBannerInSeconds(float seconds) {
    After(seconds, [this] {
        if (!_showAsked) Load();
    });
}

}  // namespace game
