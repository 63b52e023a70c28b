#pragma once

#include "game/services/ads/ad_channel.h"

namespace game {

class AdFunnel;
class ITaskProgressService;

// Keeps a rewarded ad loaded, shows it with the game muted, and pays its reward once.
class RewardedChannel final : public AdChannel {
public:
    RewardedChannel(platform::IAdsSdk& sdk, std::string adUnit, AdFunnel& funnel, ITaskProgressService& tasks)
        : AdChannel(sdk, platform::AdFormat::Rewarded, std::move(adUnit)), _funnel(funnel), _tasks(tasks) {}

    using AdChannel::IsReady;
    bool IsPlaying() const { return _playing; }
    void Show(Action onSuccessful, std::string adRewardPlacement);

    Event<> OnAdLoaded;
    Event<> OnRewardHandled;  // after the reward's action, if there was one

private:
    void Subscribe(platform::AdEvents& events) override;
    void Load() override { _sdk.Load(_format, _adUnit); }
    void OnLoaded();
    void OnHidden();
    void OnLoadFailed(const std::string& adUnit, platform::AdError error);
    void OnDisplayFailed(const std::string& adUnit, platform::AdError error);
    void OnDisplayed();
    void OnReceivedReward(const std::string& adUnit, const platform::AdReward& reward);
    void OnClicked();
    void EndPlaying();

    AdFunnel& _funnel;
    ITaskProgressService& _tasks;
    Action _onRewardedSuccessful;  // held past the dismissal, since the reward may be reported after it
    std::string _adRewardPlacement;
    bool _rewardedTerminalSent = false;  // the ad has had its reward or its "canceled"
    bool _playing = false;
};

}  // namespace game
