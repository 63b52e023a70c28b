#pragma once

#include <cstdint>

#include "game/data/bottle_type.h"

namespace game {

enum class ESynchronizationStatus { SuccessSynchronzied, SuccessCloudApplied, NotAuthenticated, Failure };
enum class ESaveSyncDecision { Synchronized, UseCloud, UseLocal, Conflict };
enum class ESaveConflictResolution { UseCloud, UseLocal };

// What the player is shown of one copy of the saved game when choosing between two.
struct SaveDataSummary {
    std::int64_t Playtime = 0;  // seconds
    float Record = 0;           // metres
    int Gems = 0;
    int Levels = 0;  // completed classic levels
    int Skins = 0;   // unlocked, without the default one
    EBottleType CurrentBottle = EBottleType::BottleDefault;

    bool operator==(const SaveDataSummary&) const = default;
};

}  // namespace game
