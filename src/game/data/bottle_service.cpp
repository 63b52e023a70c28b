/*
 * Checks the selected skin against the unlock state kept by the bottle progress service, and
 * replaces it when it may not be used.
 */
#include "game/data/bottle_service.h"

#include <utility>

#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"

namespace game {

BottleService::BottleService(IGameDataService& gameDataService) : _bottles(gameDataService.BottleService()) {}

void BottleService::Init() {
    // The flag is set before the check runs, so later calls do nothing.
    if (!std::exchange(_isInitialized, true)) EnsureCurrentBottleAvailability();
}

void BottleService::EnsureCurrentBottleAvailability() {
    const EBottleType current = _bottles.CurrentBottle();
    // The default skin is exempt, as it may have no unlocked entry.
    if (current != EBottleType::BottleDefault && !IsBottleAvailable(current))
        _bottles.SetCurrentBottle(EBottleType::BottleDefault);
}

bool BottleService::IsBottleAvailable(EBottleType type) const {
    return _bottles.IsBottleUnlocked(type) || IsBottlePremium(type);
}

bool BottleService::IsBottlePremium(EBottleType type) const {
    return _bottles.IsBottlePremium(type);
}

}  // namespace game
