/*
 * Runs the shop window: choosing a skin, buying a random one for gems, and earning skins or gems
 * through ads or the social page. Click handlers change the state through the services and then
 * tell the list panel which tile to redraw, since the tiles do not watch the services themselves.
 * The panel also supplies the price and the random candidate, so the state of the unlock button
 * depends on it as well as on the gems. The ad button follows both a loaded event and a timed
 * poll.
 */
#include "game/ui/shop/shop_screen.h"

#include "engine/animation/tween_animation.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/bottle_service.h"
#include "game/data/constants.h"
#include "game/data/debug_hooks.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_static_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/settings_static_data.h"
#include "game/ui/framework/bottle_view.h"
#include "game/ui/framework/flyings_gems.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/shop/dynamic_buy_items_list_panel.h"
#include "platform/device.h"

namespace game {
namespace {

const Registered<ShopScreen> registered;

constexpr int kGiftGems = 100;
constexpr float kRewardedPollSeconds = 0.5f;
constexpr const char* kRarity = "common";

}  // namespace

void ShopScreen::Describe(Fields<ShopScreen>& fields) {
    fields.Base<WindowUI>()
        .Add("currentBottleRoot", &ShopScreen::currentBottleRoot)
        .Add("unlockRandomButton", &ShopScreen::unlockRandomButton)
        .Add("unlockRandomButtonDisable", &ShopScreen::unlockRandomButtonDisable)
        .Add("unlockRandomButtonTween", &ShopScreen::unlockRandomButtonTween)
        .Add("giftAdsButton", &ShopScreen::giftAdsButton)
        .Add("giftAdsButtonDisable", &ShopScreen::giftAdsButtonDisable)
        .Add("diamondsValueText", &ShopScreen::diamondsValueText)
        .Add("dynamicBuyItemsListPanel", &ShopScreen::dynamicBuyItemsListPanel)
        .Add("bottlesSettings", &ShopScreen::bottlesSettings)
        .Add("flyingGems", &ShopScreen::flyingGems)
        .Bindable("OnUnlockRandomBtnClick", &ShopScreen::OnUnlockRandomBtnClick)
        .Bindable("OnGiftAdsBtnClick", &ShopScreen::OnGiftAdsBtnClick)
        .Bindable("OnCloseBtnClick", &ShopScreen::OnCloseBtnClick);
}

void ShopScreen::Construct(IGameDataService& gameData, BottleService& bottleService, IStaticDataService& staticData,
                           platform::IDevice& device) {
    _gameDataService = &gameData;
    _bottleService = &bottleService;
    _staticDataService = &staticData;
    _device = &device;
}

void ShopScreen::OnAwake() {
    dynamicBuyItemsListPanel->onBottleClick.Subscribe(this, &ShopScreen::OnBottleClick);
    dynamicBuyItemsListPanel->onScrolled.Subscribe(this, &ShopScreen::ScrollerScrolledCallback);
    _gameDataService->PlayerProgressService().OnChangeGems.Subscribe(this, &ShopScreen::OnChangeGems);
    // The controller may be absent when the screen wakes. OnFrame's poll still keeps the gift
    // button up to date then.
    if (IAdsController::Instance)
        IAdsController::Instance->OnRewardedLoaded.Subscribe(this, &ShopScreen::OnRewardedLoaded);
    Application::OnPause().Subscribe(this, &ShopScreen::OnApplicationPause);
    DebugHooks::UnlockAllBottlesAction.Subscribe(this, &ShopScreen::UnlockAllBottles);
}

void ShopScreen::OnShowBegin() {
    // The list comes first, because OnChangeGems goes on to ask the panel for its price and for a
    // skin left to unlock.
    dynamicBuyItemsListPanel->UpdateList();
    OnChangeGems();
    UpdateCurrentBottleModel();
    flyingGems->Hide();
}

void ShopScreen::OnFrame() {
    // Polling twice a second also catches an ad that stops being available, which the loaded event
    // does not report.
    rewardedTimer += Time::Delta();
    if (rewardedTimer < kRewardedPollSeconds) return;
    rewardedTimer = 0;
    OnRewardedLoaded();
}

void ShopScreen::OnUnlockRandomBtnClick() {
    const EBottleType type = dynamicBuyItemsListPanel->GetRandomBottleForUnlock();
    // BottleDefault stands for no candidate here. Leaving before DeductGems means that the player
    // pays nothing when there is nothing to win.
    if (type == EBottleType::BottleDefault) return;
    // Payment comes before the unlock, and a refused payment ends the purchase with no skin given.
    if (!_gameDataService->PlayerProgressService().DeductGems(dynamicBuyItemsListPanel->GetPrice())) return;
    _gameDataService->BottleService().SetIsUnlockedBottle(type, true, kRarity, "random_currency");
    dynamicBuyItemsListPanel->UpdateBottle(type);
    CheckUnlockRandomButtonState();  // that may have been the page's last
    Audio::Play("ui_reward");
}

void ShopScreen::OnBottleClick(const BottleData& skin) {
    const EBottleType type = skin.bottleType;
    // The order of the tests matters: an available skin is selected whatever its group, and a
    // locked social skin opens the page even if it is in the ads group. Other locked skins do
    // nothing when clicked.
    if (_bottleService->IsBottleAvailable(type))
        Select(type);
    else if (skin.isInstagram)
        OpenSocialPage();
    else if (skin.groupType == EBottleGroupType::ForAds)
        ShowRewarded(WhileAlive([this, type] { OnSkinAdWatched(type); }), "get_bottle_shop", "shop_skin");
}

void ShopScreen::Select(EBottleType type) {
    IBottleProgressService& bottles = _gameDataService->BottleService();
    // Read before SetCurrentBottle, or the tile that loses its border could no longer be found.
    const EBottleType previous = bottles.CurrentBottle();
    // Choosing the skin already in use ends here, so it does not count towards the changeSkin
    // task.
    if (type == previous) return;
    bottles.SetCurrentBottle(type);
    dynamicBuyItemsListPanel->UpdateBottle(previous);
    dynamicBuyItemsListPanel->UpdateBottle(type);
    UpdateCurrentBottleModel();
    _gameDataService->TaskProgressService().UpdateDailyTaskProgression(ETaskType::changeSkin, 1);
}

void ShopScreen::OpenSocialPage() {
    Log::Info("Instagram clicked");
    _device->OpenUrl(_staticDataService->SettingsStaticData()->INSTAGRAM_URL);
    instagramClicked = true;
}

void ShopScreen::OnApplicationPause(bool paused) {
    // A pause leaves the flag alone, and the resume that follows takes and clears it. A click on a
    // social skin thus leads to one pass through the loop, and a resume without such a click does
    // nothing.
    if (paused || !std::exchange(instagramClicked, false)) return;
    Log::Info("Instagram check");
    // Unlocks all skins marked isInstagram, not just the one that was clicked.
    for (const BottleData& skin : bottlesSettings->bottleList) {
        if (!skin.isInstagram) continue;
        _gameDataService->BottleService().SetIsUnlockedBottle(skin.bottleType, true, kRarity, "instagram");
        dynamicBuyItemsListPanel->UpdateBottle(skin.bottleType);
    }
}

void ShopScreen::OnSkinAdWatched(EBottleType type) {
    // The same constant feeds the remaining count on the tile, so both must change together.
    _gameDataService->BottleService().ApplyRewardedBottleView(type, Constants_Brindle::SHP_ADS_COUNT_FOR_UNLOCK,
                                                              kRarity, "specific_ads");
    dynamicBuyItemsListPanel->UpdateBottle(type);
}

void ShopScreen::OnGiftAdsBtnClick() {
    ShowRewarded(WhileAlive([this] { OnGiftAdWatched(); }), "get_gems_shop", "shop_gems");
}

void ShopScreen::OnGiftAdWatched() {
    _gameDataService->PlayerProgressService().AddGems(kGiftGems);
    CheckGiftButtonState();
    if (flyingGems->Object().IsActive()) flyingGems->Show(true);
}

void ShopScreen::UnlockAllBottles() {
    _gameDataService->BottleService().UnlockAllBottles();
    // A hidden screen needs no rebuild now, since OnShowBegin updates the list anyway.
    if (IsVisible()) dynamicBuyItemsListPanel->UpdateList();
}

// Random unlocks are offered on currency pages only. The button is checked again on each such
// scroll because prices differ between pages: 1200 gems cover a page at 1000 but not one at 1500.
void ShopScreen::ScrollerScrolledCallback(EBottleGroupType group) {
    const bool forCurrency = group == EBottleGroupType::ForCurrency;
    unlockRandomButton->Object().SetActive(forCurrency);
    CheckGiftButtonState();
    if (forCurrency) CheckUnlockRandomButtonState();
}

void ShopScreen::OnChangeGems() {
    // Changes made while the screen is hidden are skipped; OnShowBegin calls this again to catch
    // up.
    if (!IsVisible()) return;
    diamondsValueText->SetText(std::to_string(_gameDataService->PlayerProgressService().Gems()));
    CheckUnlockRandomButtonState();
}

Task ShopScreen::OnRewardedLoadedAsync() {
    // The ad state is read on the next frame, not from inside the event that started this task.
    co_await NextFrame();
    CheckGiftButtonState();
}

void ShopScreen::CheckGiftButtonState() {
    const bool isLoaded = IsRewardedLoaded();
    giftAdsButton->SetInteractable(isLoaded);
    giftAdsButtonDisable->SetActive(!isLoaded);
}

void ShopScreen::CheckUnlockRandomButtonState() {
    // Having exactly the price is enough. The second condition turns the button off once the page
    // has no skin left to win, however many gems there are.
    const bool canUnlock = _gameDataService->PlayerProgressService().Gems() >= dynamicBuyItemsListPanel->GetPrice() &&
                           dynamicBuyItemsListPanel->CanGetRandomBottleForUnlock();
    unlockRandomButton->SetInteractable(canUnlock);
    unlockRandomButtonDisable->SetActive(!canUnlock);
    if (canUnlock)
        unlockRandomButtonTween->Play();
    else
        unlockRandomButtonTween->Rewind();
}

void ShopScreen::UpdateCurrentBottleModel() {
    const EBottleType current = _gameDataService->BottleService().CurrentBottle();
    // A current bottle that the catalogue does not list leaves the preview empty.
    if (bottlesSettings->GetBottleData(current))
        currentBottleRoot->SetBottle(current);
    else
        currentBottleRoot->Clear();
}

}  // namespace game
