#pragma once

#include <map>
#include <memory>

#include "engine/scene/assets.h"
#include "engine/ui/paged_list.h"
#include "game/ui/shop/shop_data.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BottleService;
class IGameDataService;

// The shop's paged list, with the title, the dots and the price of the page that it rests on.
class DynamicBuyItemsListPanel : public Component, public IPagedListSource {
public:
    struct ScrollTitleData {
        static void Describe(Fields<ScrollTitleData>& fields);

        Color color;
        Color textColor;
        std::string titleStr;
    };

    static void Describe(Fields<DynamicBuyItemsListPanel>& fields);
    void Construct(IGameDataService& gameData, BottleService& bottleService);

    // Builds the pages anew and shows the first.
    void UpdateList();
    // Redraws the tile of that skin, where it is in view.
    void UpdateBottle(EBottleType type);

    int GetPrice() const { return CurrentPage().price; }
    bool CanGetRandomBottleForUnlock() const;
    // One of the page's locked skins; BottleDefault when there is none.
    EBottleType GetRandomBottleForUnlock() const;

    Event<const BottleData&> onBottleClick;
    Event<EBottleGroupType> onScrolled;  // it has come to rest on a page of that group

private:
    void OnCreate() override;

    int GetNumberOfCells(PagedList&) override { return static_cast<int>(curItemsData.size()); }
    float GetCellViewSize(PagedList&, int) override { return cellSize; }
    PagedListCell& GetCellView(PagedList& list, int dataIndex) override;
    void ScrollerSnappedDelegate(int dataIndex, PagedListCell&);
    void OnBottleClick(const BottleData& skin);

    void BuildPages();
    void JumpToNewlyWonSkins();
    Task AfterStart(int pageIndex, EBottleGroupType group);
    void RestOn(int pageIndex, EBottleGroupType group);
    void UpdatePageDots();
    void UpdateTitle(EBottleGroupType group);
    void UpdatePrice();
    const DynamicBuyGroupListData& CurrentPage() const { return *curItemsData.at(currentCellIndsex); }
    std::vector<EBottleType> RandomCandidates() const;

    Ref<Image> listTitleImage;
    Ref<Text> listTitleText;
    Ref<PagedList> scroller;
    Template itemViewTemplate;
    Ref<Text> randomUnlockGemsLabel;
    Ref<SceneObject> dotsRoot;
    Template dotTemplate;
    Asset<const BottlesSettings> bottlesSettings;
    std::map<EBottleGroupType, ScrollTitleData> titlesData;

    IGameDataService* _gameDataService = nullptr;
    BottleService* _bottleService = nullptr;
    std::vector<std::shared_ptr<DynamicBuyGroupListData>> curItemsData;
    std::vector<Ref<Image>> scrollPageDots;
    int currentCellIndsex = 0;
    int progressPageIndex = 0;
    float cellSize = 500;
};

}  // namespace game
