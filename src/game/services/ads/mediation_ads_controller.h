#pragma once

#include "engine/scene/scope.h"
#include "game/data/i_ads_controller.h"
#include "game/services/ads/ad_funnel.h"
#include "game/services/ads/banner_channel.h"
#include "game/services/ads/interstitial_channel.h"
#include "game/services/ads/rewarded_channel.h"

namespace platform {
class IPreferences;
}

namespace game {

class RunContext;

// The game's only door to the ads service. It lives as long as the process, so it keeps no scene object.
class MediationAdsController final : public Owner, public IAdsController, public ITickable {
public:
    // The preference, and the remote value, that holds the ad delay.
    static constexpr std::string_view kAdDelayKey = "int_ad_delay_android";

    MediationAdsController(platform::IAdsSdk& sdk, platform::IAnalyticsSdk& analytics, const platform::IDevice& device,
                           const platform::IPreferences& preferences, IGameDataService& gameData,
                           const RunContext& run);

    void Init() override;

    int AdDelay() const override { return _adDelay; }
    void SetAdDelay(int seconds) override { _adDelay = seconds; }
    void StartTimer() override { _timerEnabled = true; }
    void StopTimer() override { _timerEnabled = false; }

    bool BannerEnabled() const override { return _banner.IsEnabled(); }
    bool EnableDoubleBanner() const override { return false; }
    bool IsRewardedLoaded() const override { return _rewarded.IsReady(); }
    bool IsRewardedPlaying() const override { return _rewarded.IsPlaying(); }

    void ShowInterstitialIfAvailable(const std::string& placement, Action onCompleted) override;
    void ShowRewarded(Action onSuccessful, const std::string& placement, const std::string& adRewardPlacement) override;

private:
    void Tick() override;
    void AttachChannels();
    void OnRewardHandled();
    void AfterInterstitial();

    platform::IAdsSdk& _sdk;
    const platform::IPreferences& _preferences;
    IGameDataService& _gameData;
    const RunContext& _run;
    AdFunnel _funnel;
    InterstitialChannel _interstitial;
    BannerChannel _banner;
    RewardedChannel _rewarded;
    int _adDelay = 15;
    double _timeElapsed = 0;  // seconds of play since the last full-screen ad
    bool _timerEnabled = false;
};

}  // namespace game
