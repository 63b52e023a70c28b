#pragma once

#include "game/ui/framework/window_ui.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {
class IAnalyticsSdk;
}

namespace game {

class GameManager;
class IGameDataService;
class RunContext;
struct RunDisplay;

// Offers, for a few seconds, to go on with a lost run for an ad. Declined or expired, it gives way to the result.
class SecondChanceScreen : public WindowUI {
public:
    static void Describe(Fields<SecondChanceScreen>& fields);
    void Construct(GameManager& gameManager, RunContext& run, RunDisplay& display, IGameDataService& gameData,
                   platform::IAnalyticsSdk& analytics);

    void OnSecondChanceClick();
    void OnNoThanksBtnClick();

    int AndroidBackPriority() const override { return BackPriority::kOffer; }
    bool HandleAndroidBack() override;

private:
    void OnAwake() override;
    void OnShowBegin() override;
    void OnFrame() override;

    void SecondChanceStart();
    void ShowEndlessDistance();
    bool IsOfferOpen() const;
    void EndOffer();
    void ExecuteRevive();

    Ref<Text> traveledDistanceText;
    Ref<Text> personalBestText;
    Ref<Text> completedText;
    Ref<SceneObject> personalBestObj;
    Ref<Button> noThanksBtn;
    Ref<Text> completePercentText;
    Ref<Text> failReasonText;
    Ref<SceneObject> secondChanceRoot;
    Ref<Image> secondChanceTimeImage;
    float secondChanceTime = 3;  // seconds
    float showThanksDelay = 1;   // seconds before the offer can be declined

    Ref<GameManager> _gameManager;
    RunContext* _run = nullptr;
    RunDisplay* _display = nullptr;
    IGameDataService* _gameDataService = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;
    float secondChanceCounter = 0;  // seconds left
};

}  // namespace game
