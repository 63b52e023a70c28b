/*
 * Shows an icon on the shop button when the player can pay for a bottle page that still has a skin
 * to unlock. Construct stores the services, and each gem change or enabling of the badge runs the
 * same check, which compares the gem balance with the cheapest such page.
 */
#include "game/ui/menu/shop_badge.h"

#include <limits>

#include "engine/scene/registry.h"
#include "game/data/bottle_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_static_data_service.h"
#include "game/data/settings_static_data.h"
#include "game/ui/shop/shop_data.h"

namespace game {

static const Registered<ShopBadge> registered;

void ShopBadge::Describe(Fields<ShopBadge>& fields) {
    fields.Add("enoughMoneyIconRoot", &ShopBadge::enoughMoneyIconRoot);
}

void ShopBadge::Construct(IGameDataService& gameData, IStaticDataService& staticData, BottleService& bottles) {
    _gameDataService = &gameData;
    bottlesSettings = &staticData.SettingsStaticData()->BottlesSettings();
    _bottleService = &bottles;
}

void ShopBadge::OnCreate() {
    // OnEnable repeats the check, which also picks up skins unlocked without a gem change.
    _gameDataService->PlayerProgressService().OnChangeGems.Subscribe(this, &ShopBadge::CheckStateEnaughMoneyIcon);
}

void ShopBadge::CheckStateEnaughMoneyIcon() {
    // With nothing for sale the price is the largest int. The second test also hides the icon once
    // every skin in the for-money list is available.
    const bool canPay = _gameDataService->PlayerProgressService().Gems() >= GetMinAvailablePrice(*bottlesSettings);
    enoughMoneyIconRoot->SetActive(canPay && !IsAllBottleForMoneyUnlocked());
}

int ShopBadge::GetMinAvailablePrice(const BottlesSettings& settings) const {
    const auto isForSale = [this](const BottleData& skin) {
        return !skin.isInstagram && !_bottleService->IsBottleAvailable(skin.bottleType);
    };
    int price = std::numeric_limits<int>::max();
    // A page counts while one of its skins is for sale: with a 300 page fully owned and a 500 page
    // not, the result is 500.
    for (const DynamicBuyGroupListData& page : ShopData::GetData(settings))
        if (page.bottleGroupType == EBottleGroupType::ForCurrency &&
            std::ranges::any_of(page.BottleDataList, isForSale))
            price = std::min(price, page.price);
    return price;
}

bool ShopBadge::IsAllBottleForMoneyUnlocked() const {
    const auto isAvailable = [this](const BottleData& skin) {
        return _bottleService->IsBottleAvailable(skin.bottleType);
    };
    return std::ranges::all_of(bottlesSettings->GetAllBottleForMoney(), isAvailable);
}

}  // namespace game
