#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/data/bottle_type.h"
#include "game/data/prelude.h"

namespace game {

struct BottleStateData;

// The player's skins. The rarity and the unlock type go to analytics with the unlock.
class IBottleProgressService {
public:
    virtual ~IBottleProgressService() = default;

    Event<EBottleType> OnCurrentBottleChanged;

    virtual EBottleType CurrentBottle() const = 0;
    // Raises the event, also for the skin already selected. Requests no save.
    virtual void SetCurrentBottle(EBottleType type) = 0;

    virtual bool IsBottleUnlocked(EBottleType type) const = 0;
    // Premium skins can be used without being unlocked.
    virtual bool IsBottlePremium(EBottleType type) const = 0;
    // Null when the record has no state for the skin. Not to be kept.
    virtual const BottleStateData* GetBottleStateData(EBottleType type) const = 0;

    virtual void SetIsUnlockedBottle(EBottleType type, bool isUnlocked, const std::string& skinRarity,
                                     const std::string& unlockType) = 0;  // saves
    virtual void UnlockAllBottles() = 0;                                  // requests no save

    // Both count one watched ad, save, and return the count so far; the second unlocks the skin at `viewsRequired`.
    virtual int IncreaseShowedAdsBottle(EBottleType type) = 0;
    virtual int ApplyRewardedBottleView(EBottleType type, int viewsRequired, const std::string& skinRarity,
                                        const std::string& unlockType) = 0;

    virtual bool IsProgressBottleUnlocked() const = 0;
    virtual void SetIsProgressBottleUnlocked(bool unlocked) = 0;  // saves
    virtual bool IsChestBottleUnlocked() const = 0;
    virtual void SetIsChestBottleUnlocked(bool unlocked) = 0;  // saves
    // Names of the skins whose unlock analytics has already reported.
    virtual std::vector<std::string>& UnlockedBottles() = 0;
    virtual void SetUnlockedBottles(std::vector<std::string> names) = 0;  // saves

    virtual void SaveProgress() = 0;
};

}  // namespace game
