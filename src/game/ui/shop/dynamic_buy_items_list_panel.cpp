#include "game/ui/shop/dynamic_buy_items_list_panel.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/bottle_service.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/ui/shop/shop_cells.h"

namespace game {
namespace {

using Panel = DynamicBuyItemsListPanel;

const Registered<Panel> registered;

constexpr float kOtherDotAlpha = 0.35f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kSquatScreenRatio = 1.5f;  // height over width
constexpr float kSquatScreenScale = 0.9f;

}  // namespace

void Panel::ScrollTitleData::Describe(Fields<ScrollTitleData>& fields) {
    fields.Add("color", &ScrollTitleData::color)
        .Add("textColor", &ScrollTitleData::textColor)
        .Add("titleStr", &ScrollTitleData::titleStr);
}

void Panel::Describe(Fields<Panel>& fields) {
    fields.Add("listTitleImage", &Panel::listTitleImage)
        .Add("listTitleText", &Panel::listTitleText)
        .Add("scroller", &Panel::scroller)
        .Add("itemViewTemplate", &Panel::itemViewTemplate)
        .Add("randomUnlockGemsLabel", &Panel::randomUnlockGemsLabel)
        .Add("dotsRoot", &Panel::dotsRoot)
        .Add("dotTemplate", &Panel::dotTemplate)
        .Add("bottlesSettings", &Panel::bottlesSettings)
        .Add("titlesData", &Panel::titlesData);
}

void Panel::Construct(IGameDataService& gameData, BottleService& bottleService) {
    _gameDataService = &gameData;
    _bottleService = &bottleService;
}

void Panel::OnCreate() {
    cellSize = itemViewTemplate.Peek<RectTransform>()->SizeDelta().x;
    BuildPages();
    const auto groupOf = [](const auto& page) { return page->bottleGroupType; };
    const auto progressPage = std::ranges::find(curItemsData, EBottleGroupType::ForProgress, groupOf);
    if (progressPage != curItemsData.end()) progressPageIndex = static_cast<int>(progressPage - curItemsData.begin());
    while (scrollPageDots.size() < curItemsData.size())
        scrollPageDots.emplace_back(Instantiate<Image>(dotTemplate, dotsRoot.Get()));

    scroller->OnSnapped.Subscribe(this, &Panel::ScrollerSnappedDelegate);
    if (Screen::Size().y / Screen::Size().x < kSquatScreenRatio) Object().SetLocalScale(Vec3(kSquatScreenScale));
}

void Panel::BuildPages() {
    curItemsData.clear();
    for (DynamicBuyGroupListData& page : ShopData::GetData(*bottlesSettings))
        curItemsData.push_back(std::make_shared<DynamicBuyGroupListData>(std::move(page)));
}

void Panel::UpdateList() {
    BuildPages();
    scroller->SetSource(this);
    JumpToNewlyWonSkins();
    RestOn(0, EBottleGroupType::ForCurrency);
}

void Panel::JumpToNewlyWonSkins() {
    IBottleProgressService& bottles = _gameDataService->BottleService();
    if (bottles.IsProgressBottleUnlocked()) {
        bottles.SetIsProgressBottleUnlocked(false);
        StartWhileActive(AfterStart(progressPageIndex, EBottleGroupType::ForProgress));
    }
    if (bottles.IsChestBottleUnlocked()) {
        bottles.SetIsChestBottleUnlocked(false);
        StartWhileActive(AfterStart(progressPageIndex, EBottleGroupType::FromChest));
    }
}

Task Panel::AfterStart(int pageIndex, EBottleGroupType group) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    scroller->JumpToDataIndex(pageIndex, kJumpSeconds);
    RestOn(pageIndex, group);
}

PagedListCell& Panel::GetCellView(PagedList& list, int dataIndex) {
    auto& cell = list.GetCellView<DynamicBuyGroupListView>(itemViewTemplate);
    cell.Object().SetName(fmt::format("Cell {}", dataIndex));
    cell.UpdateByData(curItemsData.at(dataIndex));
    cell.onBottleClick = [this](const BottleData& skin) { OnBottleClick(skin); };
    return cell;
}

void Panel::ScrollerSnappedDelegate(int dataIndex, PagedListCell&) {
    RestOn(dataIndex, curItemsData.at(dataIndex)->bottleGroupType);
}

void Panel::OnBottleClick(const BottleData& skin) {
    Log::Info("[DynamicBuyItemsListPanel::OnBottleClick] {} {}", EnumName(skin.bottleType), EnumName(skin.groupType));
    onBottleClick.Raise(skin);
}

void Panel::RestOn(int pageIndex, EBottleGroupType group) {
    currentCellIndsex = pageIndex;
    UpdatePageDots();
    UpdateTitle(group);
    UpdatePrice();
    onScrolled.Raise(group);
}

void Panel::UpdatePageDots() {
    for (int i = 0; i < std::ssize(scrollPageDots); ++i)
        scrollPageDots[i]->SetAlpha(i == currentCellIndsex ? 1 : kOtherDotAlpha);
}

void Panel::UpdateTitle(EBottleGroupType group) {
    const ScrollTitleData& title = titlesData.at(group);
    listTitleImage->SetColor(title.color);
    listTitleText->SetColor(title.textColor);
    listTitleText->SetText(title.titleStr);
}

void Panel::UpdatePrice() {
    randomUnlockGemsLabel->SetText(std::to_string(GetPrice()));
}

void Panel::UpdateBottle(EBottleType type) {
    for (const auto& page : curItemsData) page->Refresh(type);
}

std::vector<EBottleType> Panel::RandomCandidates() const {
    std::vector<EBottleType> candidates;
    for (const BottleData& skin : CurrentPage().BottleDataList)
        if (!skin.isInstagram && !_bottleService->IsBottleAvailable(skin.bottleType))
            candidates.push_back(skin.bottleType);
    return candidates;
}

bool Panel::CanGetRandomBottleForUnlock() const {
    return CurrentPage().bottleGroupType == EBottleGroupType::ForCurrency && !RandomCandidates().empty();
}

EBottleType Panel::GetRandomBottleForUnlock() const {
    const std::vector<EBottleType> candidates = RandomCandidates();
    return candidates.empty() ? EBottleType::BottleDefault : Random::Game().Pick(candidates);
}

}  // namespace game
