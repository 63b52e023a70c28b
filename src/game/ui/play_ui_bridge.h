#pragma once

#include "game/play/play_ui.h"

namespace game {

struct RunDisplay;

// Hands what the run asks of the UI to the views concerned. A view that does not exist yet is not told.
class PlayUIBridge final : public IPlayUI {
public:
    explicit PlayUIBridge(RunDisplay& display) : _display(display) {}

    void ShowMainMenu() override;
    void HideReviveScreen() override;
    void ShowRateUs() override;
    void ShowMilestonePopup(float distance, MilestoneReward reward) override;
    void Update5And10Position() override;

    void SetupUI() override;
    void ToggleChallengeTimer(bool toggle, bool isWin) override;
    void ChallengeJump() override;
    void UpdateTowerJumpStars() override;

    void ShowTitle() override;
    void HideTitle() override;
    void SetLogoPositionForTowerJump(Vec3 position) override;

    void ShowDoubleJumpTutorial(bool show) override;
    void ShowTowerJumpTutorial(TowerJumpTutorialType step, Ref<SceneObject> coin) override;
    void DisableTowerJumpTutorial() override;
    bool IsLeftTutorialEnabled() const override;
    bool IsRightTutorialEnabled() const override;

private:
    RunDisplay& _display;
};

}  // namespace game
