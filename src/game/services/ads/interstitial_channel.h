#pragma once

#include "game/services/ads/ad_channel.h"

namespace game {

class AdFunnel;

// Keeps an interstitial loaded, shows it, and runs what is to follow it.
class InterstitialChannel final : public AdChannel {
public:
    // Real time between the end of the ad and what follows it.
    static constexpr double PostInterstitialActionDelaySeconds = 0.15;

    InterstitialChannel(platform::IAdsSdk& sdk, std::string adUnit, AdFunnel& funnel)
        : AdChannel(sdk, platform::AdFormat::Interstitial, std::move(adUnit)), _funnel(funnel) {}

    using AdChannel::IsReady;
    // `postAction` runs once, whether the ad is closed or fails to display.
    void Show(Action postAction);
    // Goes on without an ad. An action that still waits for an ad is dropped, or the game would go on twice.
    void Skip(const Action& postAction);

private:
    void Subscribe(platform::AdEvents& events) override;
    void Load() override;
    void OnLoaded();
    void OnLoadFailed(const std::string& adUnit, platform::AdError error);
    void OnDisplayFailed(const std::string& adUnit, platform::AdError error);
    void OnHidden();
    void OnDisplayed();
    void OnClicked();
    void CompleteInterstitialPostActionWithDelay();

    AdFunnel& _funnel;
    Action _pendingInterstitialPostAction;
};

}  // namespace game
