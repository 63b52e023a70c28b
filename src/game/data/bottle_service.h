#pragma once

#include "game/data/bottle_type.h"

namespace game {

class IBottleProgressService;
class IGameDataService;

// Decides which skins the player may use, and sees to it that the scene starts with one of them.
class BottleService {
public:
    explicit BottleService(IGameDataService& gameDataService);

    void Init();
    // Falls back to the default skin when the selected one is not available.
    void EnsureCurrentBottleAvailability();

    bool IsBottleAvailable(EBottleType type) const;
    bool IsBottlePremium(EBottleType type) const;

private:
    IBottleProgressService& _bottles;
    bool _isInitialized = false;
};

}  // namespace game
