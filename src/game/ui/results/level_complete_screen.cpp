/*
 * Shows a won level's result and leads to the next level. Each showing resets the reward offer,
 * lets it choose its buttons, and counts the gems up once the show animation is over. The next
 * button and the offer's decline button both leave through GoToNextLevel.
 */
#include "game/ui/results/level_complete_screen.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/i_app_analytics.h"
#include "game/play/flow/game_manager.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/results/level_complete_reward.h"

namespace game {
namespace {

const Registered<LevelCompleteScreen> registered;

constexpr float kCountUpSeconds = 0.5f;

}  // namespace

void LevelCompleteScreen::Describe(Fields<LevelCompleteScreen>& fields) {
    fields.Base<WindowUI>()
        .Add("fadeAnimator", &LevelCompleteScreen::fadeAnimator)
        .Add("levelCompleteReward", &LevelCompleteScreen::levelCompleteReward)
        .Add("nextBtn", &LevelCompleteScreen::nextBtn)
        .Add("txtHeader", &LevelCompleteScreen::txtHeader)
        .Add("gemsLabel", &LevelCompleteScreen::gemsLabel);
}

void LevelCompleteScreen::Construct(GameManager& gameManager) {
    _gameManager = gameManager;
}

void LevelCompleteScreen::OnAwake() {
    nextBtn->OnClick.Subscribe(this, &LevelCompleteScreen::OnNextBtnClick);
}

void LevelCompleteScreen::OnShowBegin() {
    // Refresh has to precede ShowReward, since it clears the state of the previous offer.
    levelCompleteReward->Refresh();
    fadeAnimator->SetTrigger("Fade");
    txtHeader->SetText("LEVEL COMPLETED!");
    levelCompleteReward->ShowReward();
    // A count left from an earlier showing would go on writing over the fresh zero.
    _countUp.Kill();
    gemsLabel->SetText("+0");
    AfterShowAnimation(WhileAlive([this] { AnimateGemsLabel(); }));
}

void LevelCompleteScreen::AfterShowAnimation(Action action) {
    _gameManager->InvokeAfterAnim(animatorUI, "LevelCompleteShow", std::move(action));
}

void LevelCompleteScreen::AnimateGemsLabel() {
    const auto show = [this](int gems) {
        gemsLabel->SetText(FormatReward(gems));
        // The sound goes with each counted step, but only while the label is active.
        if (gemsLabel->Object().IsActive()) Audio::Play("count_up_coins");
    };
    // Counts the level's plain reward, without the multiplier. At a linear pace, a reward of 50
    // reads about 25 after a quarter of a second.
    _countUp = TweenInt(this, 0, _gameManager->GemsReward(), kCountUpSeconds, show).SetEase(Ease::Linear);
}

void LevelCompleteScreen::OnNextBtnClick() {
    GoToNextLevel();
    if (IAppAnalytics::Instance) IAppAnalytics::Instance->CompleteScreenNextClick();
}

void LevelCompleteScreen::GoToNextLevel() {
    Hide();  // it has no key, so it is never on the stack
    _gameManager->LevelNext();
    _gameManager->RequestStoreReview();
}

}  // namespace game
