#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/data/prelude.h"

namespace game {

// The ads, as the game and its screens use them.
class IAdsController {
public:
    virtual ~IAdsController() = default;

    static inline Ref<IAdsController> Instance;  // empty when the game runs without ads

    Event<> OnRewardedLoaded;

    virtual void Init() = 0;

    // Seconds of play since the last full-screen ad before an interstitial may show, and the timer that counts them.
    virtual int AdDelay() const = 0;
    virtual void SetAdDelay(int seconds) = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;

    virtual bool BannerEnabled() const = 0;
    virtual bool EnableDoubleBanner() const = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual bool IsRewardedPlaying() const = 0;

    // `onCompleted` runs once: after the ad, or at once when none is shown. When it is empty, the controller goes on
    // to the next level or restarts this one.
    virtual void ShowInterstitialIfAvailable(const std::string& placement, std::function<void()> onCompleted) = 0;
    // `onSuccessful` runs only when an ad was watched to its reward.
    virtual void ShowRewarded(std::function<void()> onSuccessful, const std::string& placement,
                              const std::string& adRewardPlacement) = 0;
};

}  // namespace game
