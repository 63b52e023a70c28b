/*
 * Binds list cells to shop data. The group cell builds a tile for each skin of its page, forwards
 * tile clicks to onBottleClick, and listens to the page's onRefresh to redraw single tiles. The
 * item cell shows one skin, as a silhouette when blocked.
 */
#include "game/ui/shop/shop_cells.h"

#include "engine/scene/registry.h"
#include "game/ui/framework/bottle_view.h"
#include "game/ui/shop/shop_bottle_item_view.h"

namespace game {

static const Registered<DynamicBuyGroupListView, DynamicBuyItemListView> registered;

void DynamicBuyGroupListView::Describe(Fields<DynamicBuyGroupListView>& fields) {
    fields.Add("bottlesRoot", &DynamicBuyGroupListView::bottlesRoot)
        .Add("bottleItemViewTemplate", &DynamicBuyGroupListView::bottleItemViewTemplate);
}

void DynamicBuyGroupListView::UpdateByData(std::shared_ptr<DynamicBuyGroupListData> page) {
    // Leaves the old page before taking the new one; otherwise refreshes of the old page would
    // still reach this cell.
    if (buyGroupListData) buyGroupListData->onRefresh.Unsubscribe(this);
    buyGroupListData = std::move(page);
    bottlesRoot->SetActive(true);
    RefreshCellView();
}

void DynamicBuyGroupListView::RefreshCellView() {
    if (!buyGroupListData) return;
    // Clear drops every listener, so a page has at most one cell behind it, the last one to be
    // refreshed.
    buyGroupListData->onRefresh.Clear();
    buyGroupListData->onRefresh.Subscribe(this, &DynamicBuyGroupListView::OnDataRefreshed);

    // The exchange empties bottleItems first, so the loop below fills it with new tiles only.
    for (const Ref<ShopBottleItemView>& tile : std::exchange(bottleItems, {})) {
        tile->Object().SetActive(false);  // gives up its place in the grid now
        tile->Object().Destroy();
    }
    for (const BottleData& skin : buyGroupListData->BottleDataList) {
        auto& tile = Instantiate<ShopBottleItemView>(bottleItemViewTemplate, bottlesRoot.Get());
        tile.Init(skin);
        tile.onClick.Subscribe(this, &DynamicBuyGroupListView::OnBottleItemClick);
        bottleItems.emplace_back(tile);
    }
}

void DynamicBuyGroupListView::OnBottleItemClick(const BottleData& skin) {
    if (onBottleClick) onBottleClick(skin);
}

void DynamicBuyGroupListView::OnDataRefreshed(EBottleType type) {
    const auto tile = std::ranges::find(bottleItems, type, [](auto& item) { return item->BottleData().bottleType; });
    // A type that is not on this page is ignored. Passing false keeps the tile's model and redraws
    // only its state.
    if (tile != bottleItems.end()) (*tile)->UpdateView(false);
}

void DynamicBuyItemListView::Describe(Fields<DynamicBuyItemListView>& fields) {
    fields.Add("modelRoot", &DynamicBuyItemListView::modelRoot);
}

void DynamicBuyItemListView::UpdateByData(DynamicBuyItemListData data) {
    listItemData = std::move(data);
    RefreshCellView();
}

void DynamicBuyItemListView::RefreshCellView() {
    // Nothing to draw until UpdateByData has stored an item.
    if (!listItemData) return;
    modelRoot->SetBottle(listItemData->BottleData.bottleType);
    SetIsBlockedBottle(listItemData->IsBlocked);
}

void DynamicBuyItemListView::SetIsBlockedBottle(bool blocked) {
    modelRoot->SetSilhouette(blocked);
}

}  // namespace game
