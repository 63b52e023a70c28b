/*
 * Draws one skin's tile in the shop and passes clicks on. Init stores the skin and calls
 * UpdateView, which rereads availability, ads watched and the current bottle from the services.
 * UpdateView can therefore run again whenever one of those changes. Construct must have supplied
 * both services before Init is called.
 */
#include "game/ui/shop/shop_bottle_item_view.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/data/bottle_service.h"
#include "game/data/constants.h"
#include "game/data/game_data_dto.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/ui/framework/bottle_view.h"

namespace game {

static const Registered<ShopBottleItemView> registered;

void ShopBottleItemView::Describe(Fields<ShopBottleItemView>& fields) {
    using View = ShopBottleItemView;
    fields.Add("bgImage", &View::bgImage)
        .Add("bgImageUnique", &View::bgImageUnique)
        .Add("borderImage", &View::borderImage)
        .Add("borderImageUnique", &View::borderImageUnique)
        .Add("uniqueTitleText", &View::uniqueTitleText)
        .Add("modelRoot", &View::modelRoot)
        .Add("modelRootForUnique", &View::modelRootForUnique)
        .Add("instaIconImage", &View::instaIconImage)
        .Add("adsCountRoot", &View::adsCountRoot)
        .Add("adsCountText", &View::adsCountText)
        .Add("lockImage", &View::lockImage);
}

void ShopBottleItemView::Construct(IGameDataService& gameData, BottleService& bottleService) {
    _gameDataService = &gameData;
    _bottleService = &bottleService;
}

void ShopBottleItemView::OnCreate() {
    Object().Get<Button>().OnClick.Subscribe(this, [this] {
        // bottleData stays empty until Init has run, so an earlier click raises nothing.
        if (bottleData) onClick.Raise(*bottleData);
    });
}

void ShopBottleItemView::Init(const game::BottleData& skin) {
    // Worked out before bottleData is overwritten. A first Init or another bottle type needs a new
    // model; the same type keeps the one it has.
    const bool newModel = !bottleData || bottleData->bottleType != skin.bottleType;
    bottleData = skin;
    Object().SetName(std::string(EnumName(skin.bottleType)));
    UpdateView(newModel);
    if (IsUnique()) ShowAsUnique();
}

// Takes only position and scale from modelRootForUnique, which serves as a placement marker. No
// method here restores the ordinary look, so a tile that has shown a unique skin should not be
// given an ordinary one.
void ShopBottleItemView::ShowAsUnique() {
    bgImage->Object().SetActive(false);
    bgImageUnique->Object().SetActive(true);
    if (uniqueTitleText) uniqueTitleText->SetText(bottleData->uniqueTitle);
    modelRoot->Object().SetLocalPosition(modelRootForUnique->LocalPosition());
    modelRoot->Object().SetLocalScale(modelRootForUnique->LocalScale());
}

void ShopBottleItemView::UpdateView(bool newModel) {
    if (!bottleData) return;
    const EBottleType type = bottleData->bottleType;
    const bool available = _bottleService->IsBottleAvailable(type);
    // The model is made before SetIsUnlocked sets the silhouette on the same modelRoot.
    if (newModel) CreateModel(type);
    if (bottleData->groupType == EBottleGroupType::ForAds) ShowAdsCount(available);
    // Only the border of the tile's own kind is switched, and it is lit for the current bottle. A
    // new choice therefore changes two tiles, the old one and the new.
    const Ref<Image>& border = IsUnique() ? borderImageUnique : borderImage;
    border->Object().SetActive(type == _gameDataService->BottleService().CurrentBottle());
    instaIconImage->Object().SetActive(bottleData->isInstagram && !available);
    SetIsUnlocked(available);
}

// A page holds nine, so they stand still.
void ShopBottleItemView::CreateModel(EBottleType type) {
    for (const Ref<Animator>& animator : modelRoot->SetBottle(type).FindAllInChildren<Animator>())
        animator->SetEnabled(false);
}

void ShopBottleItemView::ShowAdsCount(bool available) {
    const BottleStateData* state = _gameDataService->BottleService().GetBottleStateData(bottleData->bottleType);
    // A skin without stored state counts as no ads watched. Were the constant 5 and adsShowed 2,
    // the text would read x3.
    const int watched = state ? state->adsShowed : 0;
    adsCountRoot->SetActive(!available);
    adsCountText->SetText(fmt::format("x{0}", Constants_Brindle::SHP_ADS_COUNT_FOR_UNLOCK - watched));
}

void ShopBottleItemView::SetIsUnlocked(bool unlocked) {
    if (bottleData->bottleType == EBottleType::BottleDefault) return;
    // A locked unique skin keeps its model in full view under a lock; other locked skins become a
    // silhouette.
    if (IsUnique())
        lockImage->SetEnabled(!unlocked);
    else
        modelRoot->SetSilhouette(!unlocked);
}

}  // namespace game
