#pragma once

#include <memory>

#include "engine/ui/paged_list.h"
#include "game/ui/shop/shop_data.h"

namespace game {

class BottleView;
class ShopBottleItemView;

// A page of the shop's list: a tile for each skin of the page that it is bound to.
class DynamicBuyGroupListView : public PagedListCell {
public:
    static void Describe(Fields<DynamicBuyGroupListView>& fields);

    void UpdateByData(std::shared_ptr<DynamicBuyGroupListData> page);
    void RefreshCellView();
    const std::shared_ptr<DynamicBuyGroupListData>& BuyGroupListData() const { return buyGroupListData; }

    std::function<void(const BottleData&)> onBottleClick;

private:
    void OnBottleItemClick(const BottleData& skin);
    void OnDataRefreshed(EBottleType type);

    Ref<SceneObject> bottlesRoot;
    Template bottleItemViewTemplate;

    std::shared_ptr<DynamicBuyGroupListData> buyGroupListData;  // a waiting cell may outlive the list of pages
    std::vector<Ref<ShopBottleItemView>> bottleItems;
};

struct DynamicBuyItemListData {
    game::BottleData BottleData;
    bool IsBlocked = true;
};

// A cell for lists that show one skin at a time.
class DynamicBuyItemListView : public PagedListCell {
public:
    static void Describe(Fields<DynamicBuyItemListView>& fields);

    void UpdateByData(DynamicBuyItemListData data);
    void RefreshCellView();
    void SetIsBlockedBottle(bool blocked);

private:
    Ref<BottleView> modelRoot;

    std::optional<DynamicBuyItemListData> listItemData;
};

}  // namespace game
