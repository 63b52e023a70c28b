/*
 * Takes a rewarded ad from the request to show it through to its payout. Show stores the reward
 * action and mutes the game, and the SDK's events do the rest: a display requests the next ad, a
 * reward pays, and a dismissal or a failed display ends in EndPlaying. The stored action and
 * _rewardedTerminalSent carry the ad's state between these events.
 */
#include "game/services/ads/rewarded_channel.h"

#include "engine/audio/audio.h"
#include "game/data/i_task_progress_service.h"
#include "game/services/ads/ad_funnel.h"

namespace game {

void RewardedChannel::Show(Action onSuccessful, std::string adRewardPlacement) {
    // The action and the flag are set before the SDK is asked to show, so the events of this ad
    // find its own state. An action left over from an ad that gave no reward is replaced here.
    _onRewardedSuccessful = std::move(onSuccessful);
    _adRewardPlacement = std::move(adRewardPlacement);
    _rewardedTerminalSent = false;
    _playing = true;
    _sdk.Show(_format, _adUnit, _funnel.Placement());
    Log::Info("<color=yellow> ShowRewardedAd </color>{}", _funnel.Placement());
    Audio::SetMuted(true);
    _funnel.Started(_format);
}

void RewardedChannel::Subscribe(platform::AdEvents& events) {
    events.Loaded.Subscribe(this, &RewardedChannel::OnLoaded);
    events.Hidden.Subscribe(this, &RewardedChannel::OnHidden);
    events.LoadFailed.Subscribe(this, &RewardedChannel::OnLoadFailed);
    events.DisplayFailed.Subscribe(this, &RewardedChannel::OnDisplayFailed);
    events.Displayed.Subscribe(this, &RewardedChannel::OnDisplayed);
    events.ReceivedReward.Subscribe(this, &RewardedChannel::OnReceivedReward);
    events.Clicked.Subscribe(this, &RewardedChannel::OnClicked);
}

void RewardedChannel::OnLoaded() {
    Log::Info("<color=yellow>On Rewarded Ad Loaded Event: </color>{}", _adUnit);
    OnAdLoaded.RaiseGuarded();
    ResetBackOff();
    Log::Info("<color=yellow>rvRetryAttempt reset");
}

void RewardedChannel::OnHidden() {
    Log::Info("<color=yellow>On Rewarded Ad Dismissed Event: </color>{}", _adUnit);
    // After a reward the exchange returns true and nothing is sent. Without one it returns false,
    // so the ad counts as canceled, but the action stays in place for a late reward.
    if (!std::exchange(_rewardedTerminalSent, true)) _funnel.Canceled(_format);
    EndPlaying();
}

// This is about the next ad: the one on screen plays on.
void RewardedChannel::OnLoadFailed(const std::string& adUnit, platform::AdError error) {
    const int delay = RetryWithBackOff();
    Log::Info("<color=yellow>On Rewarded Ad Failed Event: {0} {1} </color>", adUnit, static_cast<int>(error));
    Log::Info("<color=yellow>rvRetryAttempt: {0} retryDelay: {1} </color>", RetryAttempt(), delay);
}

void RewardedChannel::OnDisplayFailed(const std::string& adUnit, platform::AdError error) {
    Log::Info("<color=yellow>Rewarded Ad Failed To Display Event: {0} {1} </color>", adUnit, static_cast<int>(error));
    EndPlaying();
}

void RewardedChannel::OnDisplayed() {
    Log::Info("<color=yellow>Rewarded Ad Displayed: </color>{}", _adUnit);
    Load();
}

void RewardedChannel::OnReceivedReward(const std::string& adUnit, const platform::AdReward& reward) {
    Log::Info("<color=yellow>On Rewarded Video Received Reward: {0} {1} {2} </color>", adUnit, reward.amount,
              reward.label);
    _rewardedTerminalSent = true;
    Audio::SetMuted(false);  // first, so that the reward's own sound is heard
    // The action is taken out before it runs, so a second report for the same ad finds null and
    // neither pays nor counts towards the daily task.
    if (const Action pay = std::exchange(_onRewardedSuccessful, nullptr)) {
        _tasks.UpdateDailyTaskProgression(ETaskType::watchRewarded, 1);
        pay();
        _funnel.Watched(_format);
        _funnel.Rewarded(_adRewardPlacement);
    }
    OnRewardHandled.Raise();
}

void RewardedChannel::OnClicked() {
    Log::Info("<color=yellow>On Rewarded Ad Clicked Event: </color>{}", _adUnit);
    _funnel.Clicked(_format);
}

void RewardedChannel::EndPlaying() {
    _playing = false;
    Audio::SetMuted(false);
    // OnDisplayFailed requests no ad itself, so after a failed display the replacement comes from
    // here.
    Load();
}

}  // namespace game
