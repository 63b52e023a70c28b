#pragma once

#include "engine/scene/assets.h"
#include "game/data/bottles_settings.h"
#include "game/ui/framework/window_ui.h"

namespace engine {
class Button;
class Text;
class TweenAnimation;
}  // namespace engine

namespace platform {
class IDevice;
}

namespace game {

class BottleService;
class BottleView;
class DynamicBuyItemsListPanel;
class FlyingsGems;
class IGameDataService;
class IStaticDataService;

// Where skins are chosen, and won for gems, for ads or for a visit to the social page.
class ShopScreen : public WindowUI {
public:
    static void Describe(Fields<ShopScreen>& fields);
    void Construct(IGameDataService& gameData, BottleService& bottleService, IStaticDataService& staticData,
                   platform::IDevice& device);

    void OnUnlockRandomBtnClick();
    void OnGiftAdsBtnClick();
    void OnCloseBtnClick() { GoBack(); }

private:
    void OnAwake() override;
    void OnShowBegin() override;
    void OnFrame() override;

    void OnBottleClick(const BottleData& skin);
    void Select(EBottleType type);
    void OpenSocialPage();
    void OnApplicationPause(bool paused);
    void OnSkinAdWatched(EBottleType type);
    void OnGiftAdWatched();
    void UnlockAllBottles();

    void ScrollerScrolledCallback(EBottleGroupType group);
    void OnChangeGems();
    void OnRewardedLoaded() { Start(OnRewardedLoadedAsync()); }
    Task OnRewardedLoadedAsync();
    void CheckGiftButtonState();
    void CheckUnlockRandomButtonState();
    void UpdateCurrentBottleModel();

    Ref<BottleView> currentBottleRoot;
    Ref<Button> unlockRandomButton;
    Ref<SceneObject> unlockRandomButtonDisable;
    Ref<TweenAnimation> unlockRandomButtonTween;
    Ref<Button> giftAdsButton;
    Ref<SceneObject> giftAdsButtonDisable;
    Ref<Text> diamondsValueText;
    Ref<DynamicBuyItemsListPanel> dynamicBuyItemsListPanel;
    Asset<const BottlesSettings> bottlesSettings;
    Ref<FlyingsGems> flyingGems;

    IGameDataService* _gameDataService = nullptr;
    BottleService* _bottleService = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    platform::IDevice* _device = nullptr;
    bool instagramClicked = false;  // the social page is open and the game has not come back yet
    float rewardedTimer = 0;        // seconds since the ads were last asked
};

}  // namespace game
