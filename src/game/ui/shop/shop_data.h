#pragma once

#include <vector>

#include "game/data/bottles_settings.h"

namespace game {

// One page of the shop.
struct DynamicBuyGroupListData {
    // Has the cell that shows this page redraw the tile of that skin.
    void Refresh(EBottleType type) const { onRefresh.Raise(type); }

    std::vector<BottleData> BottleDataList;
    EBottleGroupType bottleGroupType = EBottleGroupType::Unknown;
    int price = 0;  // gems for a random unlock; 0 where there is none
    Event<EBottleType> onRefresh;
};

struct ShopDataExtension {
    std::vector<DynamicBuyGroupListData>& CurItemsData;
    const game::BottlesSettings& BottlesSettings;
};

// Deals the catalogue out into pages: three for gems, the unique skins, and those for ads.
class ShopData {
public:
    static std::vector<DynamicBuyGroupListData> GetData(const BottlesSettings& settings);

    static inline Event<const ShopDataExtension&> OnGetData;  // a handler may change the pages
};

}  // namespace game
