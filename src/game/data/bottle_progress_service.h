/*
 * Serves the skin state straight from the saved record. Simple flags and lists are handled inline,
 * while changes that involve events, analytics or ad counts go through the methods in the source
 * file. Most inline setters use Save, but SetCurrentBottle does not request one.
 */
#pragma once

#include "game/data/game_data_dto.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/sub_service.h"

namespace game {

// Keeps the skins in the saved record and reports their unlocks to analytics.
class BottleProgressService final : public IBottleProgressService, private SubService {
public:
    using SubService::SubService;

    EBottleType CurrentBottle() const override { return Data().CurrentBottle; }
    void SetCurrentBottle(EBottleType type) override;

    bool IsBottleUnlocked(EBottleType type) const override;
    bool IsBottlePremium(EBottleType type) const override;
    // Null when the skin has no entry. The pointer leads into the record's list, so it may dangle
    // once SetIsUnlockedBottle adds another skin.
    const BottleStateData* GetBottleStateData(EBottleType type) const override { return Find(type); }

    void SetIsUnlockedBottle(EBottleType type, bool isUnlocked, const std::string& skinRarity,
                             const std::string& unlockType) override;
    void UnlockAllBottles() override;

    int IncreaseShowedAdsBottle(EBottleType type) override;
    int ApplyRewardedBottleView(EBottleType type, int viewsRequired, const std::string& skinRarity,
                                const std::string& unlockType) override;

    bool IsProgressBottleUnlocked() const override { return Data().IsProgressBottleUnlocked; }
    void SetIsProgressBottleUnlocked(bool unlocked) override { Save(Data().IsProgressBottleUnlocked, unlocked); }
    bool IsChestBottleUnlocked() const override { return Data().IsChestBottleUnlocked; }
    void SetIsChestBottleUnlocked(bool unlocked) override { Save(Data().IsChestBottleUnlocked, unlocked); }
    // Changes made through this reference do not pass through Save; call SaveProgress after them.
    std::vector<std::string>& UnlockedBottles() override { return Data().UnlockedBottles; }
    void SetUnlockedBottles(std::vector<std::string> names) override { Save(Data().UnlockedBottles, std::move(names)); }

    void SaveProgress() override { RequestSave(); }

private:
    // Const, yet it returns a mutable entry, because the record belongs to the provider and not to
    // this object. Both the queries and the methods that change an entry rely on it.
    BottleStateData* Find(EBottleType type) const;
};

}  // namespace game
