#pragma once

#include "engine/scene/scene_object.h"
#include "game/data/prelude.h"
#include "game/play/milestones/milestone_reward.h"

namespace game {

enum class TowerJumpTutorialType { LeftSide = 0, RightSide = 1, OffScreen = 2, Coin = 3 };

// What the run asks of the HUD, the tutorials, the title and the popups. Whatever follows from a change of state alone
// is not here: screens watch GameManager.
class IPlayUI {
public:
    virtual ~IPlayUI() = default;

    virtual void ShowMainMenu() = 0;
    virtual void HideReviveScreen() = 0;
    virtual void ShowRateUs() = 0;
    virtual void ShowMilestonePopup(float distance, MilestoneReward reward) = 0;
    // After a rewarded revive of a level, some opponents on the leaderboard gain ground.
    virtual void Update5And10Position() = 0;

    // Sets the HUD up for the current mode, with the challenge clock and jump count back at zero.
    virtual void SetupUI() = 0;
    virtual void ToggleChallengeTimer(bool toggle, bool isWin) = 0;
    virtual void ChallengeJump() = 0;
    virtual void UpdateTowerJumpStars() = 0;

    // The logo on WorldControl's title object.
    virtual void ShowTitle() = 0;
    virtual void HideTitle() = 0;
    virtual void SetLogoPositionForTowerJump(Vec3 position) = 0;

    // Every kick passes false, and whoever hides the hint then calls WorldControl::ResumeChairs.
    virtual void ShowDoubleJumpTutorial(bool show) = 0;
    // `coin` is the star that the Coin step points at.
    virtual void ShowTowerJumpTutorial(TowerJumpTutorialType step, Ref<SceneObject> coin) = 0;
    virtual void DisableTowerJumpTutorial() = 0;
    // While one side is being taught, taps on the other are ignored.
    virtual bool IsLeftTutorialEnabled() const = 0;
    virtual bool IsRightTutorialEnabled() const = 0;
};

}  // namespace game
