#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

class BottleService;
class IGameDataService;
class IStaticDataService;
struct BottlesSettings;

// Marks the shop button while the player's gems would buy a skin.
class ShopBadge : public Component {
public:
    static void Describe(Fields<ShopBadge>& fields);
    void Construct(IGameDataService& gameData, IStaticDataService& staticData, BottleService& bottles);

    // The largest int when gems can buy nothing more.
    int GetMinAvailablePrice(const BottlesSettings& settings) const;

private:
    void OnCreate() override;
    void OnEnable() override { CheckStateEnaughMoneyIcon(); }
    void CheckStateEnaughMoneyIcon();
    bool IsAllBottleForMoneyUnlocked() const;

    Ref<SceneObject> enoughMoneyIconRoot;

    IGameDataService* _gameDataService = nullptr;
    const BottlesSettings* bottlesSettings = nullptr;
    BottleService* _bottleService = nullptr;
};

}  // namespace game
