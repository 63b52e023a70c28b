#pragma once

#include <string>

#include "game/data/i_ads_controller.h"

namespace game {

// Of the interstitial that follows a run.
inline const char* GetInterstitialPlacement(bool won) {
    return won ? "win_screen" : "fail_screen";
}

// `onCompleted` runs once: after the ad, or at once when none is due or the game has no ads.
inline void ShowInterstitialIfAvailable(const std::string& placement, Action onCompleted) {
    if (!IAdsController::Instance) return onCompleted();
    IAdsController::Instance->ShowInterstitialIfAvailable(placement, std::move(onCompleted));
}

}  // namespace game
