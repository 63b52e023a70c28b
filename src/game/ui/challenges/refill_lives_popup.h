#pragma once

#include "game/ui/popups/dismissible_popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {
class IAnalyticsSdk;
}

namespace game {

class IGameDataService;
class LivesService;

// The challenge lives, the time to the next one, and a life for each ad watched.
class RefillLivesPopup : public DismissiblePopup {
public:
    static void Describe(Fields<RefillLivesPopup>& fields);
    void Construct(IGameDataService& gameData, LivesService& lives, platform::IAnalyticsSdk& analytics);

    void Show() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void AnimateIn();
    void UpdateTexts();
    void UpdateAdButton();
    void OnRefillClicked();
    void GrantLife();
    bool IsFull() const;

    Ref<Image> refillLivesBackgroundImage;
    Ref<SceneObject> refillLivesMainBackground;
    Ref<Button> refillLivesAdBtn;
    Ref<Button> refillLivesBackBtn;
    Ref<Image> heartImage;
    Ref<Image> buttonHeartImage;
    Ref<Text> healthTimerText;
    Ref<Text> refillLivesTimer;
    Ref<Text> healthCountText;

    IGameDataService* _gameDataService = nullptr;
    LivesService* _livesService = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;
    float _timer = 0;  // seconds since the ad button was refreshed
};

}  // namespace game
