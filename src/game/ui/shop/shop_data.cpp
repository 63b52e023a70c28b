/*
 * Builds the shop's pages by filtering the catalogue by group, with the currency skins cut into
 * slices of nine, and lets OnGetData handlers alter the list before it is returned.
 */
#include "game/ui/shop/shop_data.h"

#include <array>

namespace game {
namespace {

constexpr size_t kSkinsPerCurrencyPage = 9;
constexpr std::array kCurrencyPagePrices{1000, 1000, 1500};

DynamicBuyGroupListData WholeGroup(const BottlesSettings& settings, EBottleGroupType group) {
    DynamicBuyGroupListData page;
    page.bottleGroupType = group;
    for (const BottleData& skin : settings.bottleList)
        if (skin.groupType == group) page.BottleDataList.push_back(skin);
    return page;
}

DynamicBuyGroupListData CurrencyPage(const BottlesSettings& settings, size_t index) {
    DynamicBuyGroupListData page = WholeGroup(settings, EBottleGroupType::ForCurrency);
    std::vector<BottleData>& skins = page.BottleDataList;
    // Drops the skins of earlier pages. With 20 skins, index 2 drops 18 and leaves two; the min
    // keeps the end of the range inside a shorter list.
    skins.erase(skins.begin(), skins.begin() + std::min(skins.size(), index * kSkinsPerCurrencyPage));
    // The min means resize only ever shortens, so no blank skins are added.
    skins.resize(std::min(skins.size(), kSkinsPerCurrencyPage));
    page.price = kCurrencyPagePrices[index];
    return page;
}

}  // namespace

std::vector<DynamicBuyGroupListData> ShopData::GetData(const BottlesSettings& settings) {
    std::vector<DynamicBuyGroupListData> pages;
    for (size_t i = 0; i < kCurrencyPagePrices.size(); ++i) pages.push_back(CurrencyPage(settings, i));
    pages.push_back(WholeGroup(settings, EBottleGroupType::UniqueSkins));
    pages.push_back(WholeGroup(settings, EBottleGroupType::ForAds));
    OnGetData.Raise({pages, settings});
    return pages;
}

}  // namespace game
