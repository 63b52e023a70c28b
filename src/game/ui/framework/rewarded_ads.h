#pragma once

#include <string>

#include "game/data/game_settings.h"
#include "game/data/i_ads_controller.h"

// What offers ask of the ads controller. A game without one has no ad ready.
namespace game {

inline bool IsRewardedLoaded() {
    return IAdsController::Instance && IAdsController::Instance->IsRewardedLoaded();
}

inline bool IsRewardedPlaying() {
    return IAdsController::Instance && IAdsController::Instance->IsRewardedPlaying();
}

// Whether a result screen may offer something extra for an ad.
inline bool IsLevelOverRewardAvailable() {
    return GameSettings::Instance->LevelOverRewardEnabled() && IsRewardedLoaded();
}

inline void ShowRewarded(Action onWatched, const std::string& placement, const std::string& tag) {
    if (IAdsController::Instance) IAdsController::Instance->ShowRewarded(std::move(onWatched), placement, tag);
}

}  // namespace game
