/*
 * Keeps the unlock state and ad views of each skin in a list in the saved record, searched through
 * Find. A skin may have no entry: it then counts as locked, and ad views for it are not recorded.
 * Only SetIsUnlockedBottle adds entries, and it also reports unlocks to analytics.
 */
#include "game/data/bottle_progress_service.h"

#include <algorithm>

#include "game/data/i_analytics_controller.h"
#include "game/data/saturate.h"

namespace game {

void BottleProgressService::SetCurrentBottle(EBottleType type) {
    Data().CurrentBottle = type;
    // Raised after the record changes, so listeners that ask for the current skin get the new one.
    // Choosing the same skin again raises it too.
    OnCurrentBottleChanged.Raise(type);
}

bool BottleProgressService::IsBottleUnlocked(EBottleType type) const {
    const BottleStateData* state = Find(type);
    return state && state->isUnlocked;
}

bool BottleProgressService::IsBottlePremium(EBottleType type) const {
    using enum EBottleType;
    return type == BottlePremium1 || type == BottlePremium2 || type == BottlePremium3 || type == BottlePremium4;
}

void BottleProgressService::SetIsUnlockedBottle(EBottleType type, bool isUnlocked, const std::string& skinRarity,
                                                const std::string& unlockType) {
    // An existing entry takes the flag as given, but a new entry for the default skin starts
    // unlocked whatever the flag says.
    if (BottleStateData* state = Find(type))
        state->isUnlocked = isUnlocked;
    else
        Data().BottlesStates.push_back({type, isUnlocked || type == EBottleType::BottleDefault});
    RequestSave();
    // The entry exists by now, so Find cannot return null. Unlocking an already unlocked skin is
    // reported again.
    if (isUnlocked && IAnalyticsController::Instance)
        IAnalyticsController::Instance->SkinUnlockEvent(*Find(type), skinRarity, unlockType);
}

void BottleProgressService::UnlockAllBottles() {
    for (BottleStateData& state : Data().BottlesStates) state.isUnlocked = true;
}

int BottleProgressService::IncreaseShowedAdsBottle(EBottleType type) {
    BottleStateData* state = Find(type);
    if (!state) return 0;
    Save(state->adsShowed, SaturatingAdd(state->adsShowed, 1));
    return state->adsShowed;
}

int BottleProgressService::ApplyRewardedBottleView(EBottleType type, int viewsRequired, const std::string& skinRarity,
                                                   const std::string& unlockType) {
    BottleStateData* state = Find(type);
    if (!state) return 0;
    const int views = state->adsShowed = SaturatingAdd(state->adsShowed, 1);
    // With 3 views required, the first two only save and the third unlocks through
    // SetIsUnlockedBottle, which requests the save itself. Views after the unlock are still
    // counted, without a second report.
    if (state->isUnlocked || views < viewsRequired)
        RequestSave();
    else
        SetIsUnlockedBottle(type, true, skinRarity, unlockType);
    return views;
}

BottleStateData* BottleProgressService::Find(EBottleType type) const {
    auto& states = Data().BottlesStates;
    const auto found = std::ranges::find(states, type, &BottleStateData::bottleType);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace game
