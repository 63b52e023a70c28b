#pragma once

#include "engine/animation/tween.h"
#include "game/ui/framework/window_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class LevelCompleteReward;

// Another result for a won level, which counts its gems up and offers to multiply them.
class LevelCompleteScreen : public WindowUI {
public:
    static void Describe(Fields<LevelCompleteScreen>& fields);
    void Construct(GameManager& gameManager);

    // Runs the action once the screen has eased in.
    void AfterShowAnimation(Action action);
    void GoToNextLevel();

private:
    void OnAwake() override;
    void OnShowBegin() override;
    void AnimateGemsLabel();
    void OnNextBtnClick();

    Ref<Animator> fadeAnimator;
    Ref<LevelCompleteReward> levelCompleteReward;
    Ref<Button> nextBtn;
    Ref<Text> txtHeader;
    Ref<Text> gemsLabel;

    Ref<GameManager> _gameManager;
    Tween _countUp;
};

}  // namespace game
