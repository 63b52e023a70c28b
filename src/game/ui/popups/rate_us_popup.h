/*
 * Declares the star rating popup and the star it is built from. The popup owns the count, while a
 * star merely shows itself as lit or unlit and lends out its button's click event. Construct must
 * precede use, as the handlers go through the stored services.
 */
#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/ui/framework/base_popup.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace platform {
class IAnalyticsSdk;
class IDevice;
}  // namespace platform

namespace game {

class IGameDataService;

// One of the five stars.
class RateUsStar : public Component {
public:
    static void Describe(Fields<RateUsStar>& fields);

    // Returns the button's own event by reference, so subscribing here is subscribing to the
    // button.
    Event<>& OnClick();
    void SelectStar() { Show(starOn, kWhite); }
    void UnselectStar() { Show(starOff, defaultColor); }

private:
    void OnCreate() override;
    void Show(const Sprite& sprite, Color color);

    Ref<Button> starButton;
    Ref<Image> image;
    Sprite starOff;
    Sprite starOn;
    Color defaultColor;
};

// Asks for one to five stars. Five lead to the store's page.
class RateUsPopup : public BasePopup {
public:
    static inline Event<bool> StateChanged;  // true: shown

    static void Describe(Fields<RateUsPopup>& fields);
    void Construct(IGameDataService& gameData, platform::IDevice& device, platform::IAnalyticsSdk& analytics);

    void Show() override;
    void Hide() override;
    bool HandleAndroidBack() override;

private:
    void OnCreate() override;
    void SelectStars(int count);
    void OnRateBtnClicked();
    // Zero stands for leaving without a rating, even if stars were already picked.
    void OnExitBtnClicked() { Finish(0); }
    void Finish(int stars);
    void SendRateResult(int stars);

    std::vector<Ref<RateUsStar>> starButtons;
    Ref<Button> exitBtn;
    Ref<Button> rateButton;
    Ref<SceneObject> chooseStarsText;
    std::string url;

    IGameDataService* _gameDataService = nullptr;
    platform::IDevice* _device = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;
    // From 0 to the number of star buttons; 0 means nothing is chosen yet.
    int _stars = 0;
    bool _showLeaderboardOnClose = false;
};

}  // namespace game
