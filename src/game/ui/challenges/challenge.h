#pragma once

#include "engine/scene/component.h"
#include "game/data/challenge_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {
class IAnalyticsSdk;
}

namespace game {

class ChallengesScreen;
class IChallengeService;
class IGameDataService;
class IRewardService;
class NotificationService;

// One challenge of a chapter: what opens it, what it pays or its best result, and the button that starts it.
class Challenge : public Component {
public:
    static void Describe(Fields<Challenge>& fields);
    void Construct(IRewardService& rewards, IGameDataService& gameData, NotificationService& notifications,
                   platform::IAnalyticsSdk& analytics);

    void SetParameters(const ChallengeData& data, ChallengesScreen& screen);
    void SetNumber(int number);  // its place in its list, from 1
    // Words the unlock text anew, naming a hard challenge by its place in the hard list and not by its id.
    void SetText();

    void UpdateIsUnlocked();
    void UpdateBestResult();
    void UpdateInteractForButtons(bool hasLives);
    void SetUnlockNowAvailable(bool available);

    int Id() const { return challengeData.challengeId; }
    int Number() const { return challengeNumber; }
    bool IsUnlocked() const { return isUnlocked; }
    bool HasBestResult() const { return hasBestResult; }

private:
    void OnCreate() override;
    void SetTextParameters();
    void ShowButtonState();
    void OnStartBtnClicked();
    void OnUnlockNowBtnClicked();
    void UnlockNow();

    Ref<Text> challengeIndexText;
    Ref<Text> bestResultText;
    Ref<Text> challengeRewardText;
    Ref<Text> reachLevelText;
    Ref<Button> startBtn;
    Ref<Button> restartBtn;
    Ref<Button> unlockNowBtn;
    Ref<SceneObject> failImage;
    Ref<SceneObject> lockImage;
    Color defaultStartBtnColor;
    Color defaultRestartBtnColor;
    Color nonInteractableBtnColor;

    IRewardService* _rewardService = nullptr;
    IChallengeService* _challenges = nullptr;
    NotificationService* _notificationService = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;

    Ref<ChallengesScreen> challengesUI;
    ChallengeData challengeData;
    int challengeNumber = 0;
    bool isUnlocked = false;
    bool hasBestResult = false;
};

}  // namespace game
