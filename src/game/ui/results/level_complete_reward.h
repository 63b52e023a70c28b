/*
 * Declares the component that holds the multiplier offer, whose position in the pattern outlives a
 * single showing of the screen.
 */
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/data/reward_settings.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class FlyingsGems;
class GameManager;
class IGameDataService;
class LevelCompleteScreen;

// Offers a level's gems times a multiplier that grows while it is declined: the first time free, then for an ad.
class LevelCompleteReward : public Component {
public:
    static void Describe(Fields<LevelCompleteReward>& fields);
    void Construct(GameManager& gameManager, IGameDataService& gameData);

    // Call this before ShowReward on each showing: it re-arms the reward button and hides what the
    // last payment revealed.
    void Refresh();
    void ShowReward();
    // A position of -1 reads as the first entry. The pattern must not be empty, or at throws;
    // ShowReward checks that before it makes an offer.
    RewardMultiplierType RewardType() const { return rewardPattern.at(std::max(currentPattern, 0)); }
    int RewardValue() const;

private:
    void OnCreate() override;
    void PaintOffer();
    void ShowRewardButtons();
    void ShowNoThanksLater();
    void HideRewardButtons();
    void OnRewardBtnClick();
    void OnNoThanksBtnClick();
    void ReceiveReward();

    Ref<LevelCompleteScreen> completeScreen;
    Asset<RewardMultiplierSettings> rewardSettings;
    Ref<Button> rewardBtn;
    Ref<Button> noThanksBtn;
    Ref<SceneObject> nextBtn;
    Ref<SceneObject> awesomeBlock;
    Ref<SceneObject> videoIcon;
    Ref<Text> awesomeBlockValue;
    Ref<Text> rewardBtnLabel;
    Ref<Text> rewardBtnValue;
    Ref<Image> rewardBtnFront;
    Ref<Image> rewardBtnBack;
    Ref<FlyingsGems> flyingGems;
    // The order is the order of the offers, one step per declined offer.
    std::vector<RewardMultiplierType> rewardPattern;

    Ref<GameManager> _gameManager;
    IGameDataService* _gameDataService = nullptr;
    Tween noThanksWaiting;
    // Index into rewardPattern, or -1 before the first offer and after a reward is taken.
    int currentPattern = -1;
    bool rewardClicked = false;
};

}  // namespace game
