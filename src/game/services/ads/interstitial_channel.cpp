/*
 * Takes an interstitial from its loading to what follows it. Show stores the action that carries
 * the game on, and the event that ends the ad, hidden or failed to display, takes it out and runs
 * it after a short delay. Both events also ask for the next ad at once, while a failed load waits
 * for the back-off of the base class.
 */
#include "game/services/ads/interstitial_channel.h"

#include "engine/audio/audio.h"
#include "game/services/ads/ad_funnel.h"

namespace game {

void InterstitialChannel::Show(Action postAction) {
    // Stored before the service is called, so that even an event raised during that call would
    // find it.
    _pendingInterstitialPostAction = std::move(postAction);
    _sdk.Show(_format, _adUnit, _funnel.Placement());
    Log::Info("<color=yellow> ShowInterstitial </color>{}", _funnel.Placement());
    _funnel.Started(_format);
}

void InterstitialChannel::Skip(const Action& postAction) {
    // `postAction` must not refer to the stored action, which is emptied here before the call.
    _pendingInterstitialPostAction = nullptr;
    postAction();
}

void InterstitialChannel::Subscribe(platform::AdEvents& events) {
    events.Loaded.Subscribe(this, &InterstitialChannel::OnLoaded);
    events.LoadFailed.Subscribe(this, &InterstitialChannel::OnLoadFailed);
    events.DisplayFailed.Subscribe(this, &InterstitialChannel::OnDisplayFailed);
    events.Hidden.Subscribe(this, &InterstitialChannel::OnHidden);
    events.Displayed.Subscribe(this, &InterstitialChannel::OnDisplayed);
    events.Clicked.Subscribe(this, &InterstitialChannel::OnClicked);
}

void InterstitialChannel::Load() {
    if (!IsReady()) _sdk.Load(_format, _adUnit);
}

void InterstitialChannel::OnLoaded() {
    // The next failure waits 2 seconds again, however far the delay had grown.
    ResetBackOff();
    Log::Info("<color=yellow>Interstitial loaded:</color> {}", _adUnit);
    Log::Info("<color=yellow>intRetryAttempt reset</color>");
}

void InterstitialChannel::OnLoadFailed(const std::string& adUnit, platform::AdError error) {
    // Counts this failure too, so the attempt logged below includes it.
    const int delay = RetryWithBackOff();
    Log::Info("<color=yellow>On Interstitial Load Failed Event: {0} {1} </color>", adUnit, static_cast<int>(error));
    Log::Info("<color=yellow>intRetryAttempt: {0} retryDelay: {1} </color>", RetryAttempt(), delay);
}

void InterstitialChannel::OnDisplayFailed(const std::string& adUnit, platform::AdError error) {
    Log::Info("<color=yellow> Interstitial Failed To Display Event: {0} {1}</color>", adUnit, static_cast<int>(error));
    Load();
    CompleteInterstitialPostActionWithDelay();
}

void InterstitialChannel::OnHidden() {
    Log::Info("<color=yellow>On Interstitial Dismissed Event: </color>{}", _adUnit);
    _funnel.Watched(_format);
    CompleteInterstitialPostActionWithDelay();
    Load();
}

void InterstitialChannel::OnDisplayed() {
    Log::Info("<color=yellow>Interstitial Displayed: </color>{}", _adUnit);
    Audio::SetMuted(false);
}

void InterstitialChannel::OnClicked() {
    Log::Info("<color=yellow>On Interstitial Clicked Event: </color>{}", _adUnit);
    _funnel.Clicked(_format);
}

void InterstitialChannel::CompleteInterstitialPostActionWithDelay() {
    // The exchange empties the member, so a second end event finds nothing to run. Once taken out,
    // the action can no longer be dropped by Skip, even while the delay lasts.
    if (Action action = std::exchange(_pendingInterstitialPostAction, nullptr))
        AfterReal(PostInterstitialActionDelaySeconds, std::move(action));
}

}  // namespace game
