/*
 * Carries requests from the run to the UI by three routes: calls on UIManager, calls on a view's
 * static Instance, and events raised for whoever has subscribed. The only state is the reference
 * to the RunDisplay, whose events carry the two challenge calls. The title, the gameplay view and
 * the tower tutorial are looked up afresh at each call and passed over when absent. The two
 * tutorial queries are where an answer flows back to the run.
 */
#include "game/ui/play_ui_bridge.h"

#include "game/ui/framework/run_display.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/hud/double_jump_tutorial.h"
#include "game/ui/hud/game_play_ui.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "game/ui/menu/game_title.h"
#include "game/ui/modes/tower_jump_tutorial.h"
#include "game/ui/popups/endless_milestone_popup.h"

namespace game {

void PlayUIBridge::ShowMainMenu() {
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
}

void PlayUIBridge::HideReviveScreen() {
    UIManager::Instance->HideReviveScreen();
}

void PlayUIBridge::ShowRateUs() {
    UIManager::Instance->ShowRateUs();
}

void PlayUIBridge::ShowMilestonePopup(float distance, MilestoneReward reward) {
    // Shown first and filled afterwards, because Configure works on the instance that ShowPopup
    // returns. The cast gives null for a missing popup or one of another type, and the reward is
    // then not displayed.
    if (auto* popup = dynamic_cast<EndlessMilestonePopup*>(UIManager::ShowPopup(EPopupType::EndlessMilestonePopup)))
        popup->Configure(distance, reward);
}

void PlayUIBridge::Update5And10Position() {
    LeaderboardUI::Instance->Update5And10Position();
}

void PlayUIBridge::SetupUI() {
    if (GamePlayUI::Instance) GamePlayUI::Instance->SetupUI();
}

void PlayUIBridge::ToggleChallengeTimer(bool toggle, bool isWin) {
    _display.ToggleChallengeTimerAction.Raise(toggle, isWin);
}

void PlayUIBridge::ChallengeJump() {
    _display.ChallengeJump.Raise();
}

void PlayUIBridge::UpdateTowerJumpStars() {
    if (GamePlayUI::Instance) GamePlayUI::Instance->UpdateTowerJumpStars();
}

void PlayUIBridge::ShowTitle() {
    if (GameTitle::Instance) GameTitle::Instance->Show();
}

void PlayUIBridge::HideTitle() {
    if (GameTitle::Instance) GameTitle::Instance->Hide();
}

void PlayUIBridge::SetLogoPositionForTowerJump(Vec3 position) {
    if (GameTitle::Instance) GameTitle::Instance->SetLogoPositionForTowerJump(position);
}

void PlayUIBridge::ShowDoubleJumpTutorial(bool show) {
    // The event is static, so raising it needs no tutorial object to exist.
    DoubleJumpTutorial::ShowDoubleJumpTutorial.Raise(show);
}

void PlayUIBridge::ShowTowerJumpTutorial(TowerJumpTutorialType step, Ref<SceneObject> coin) {
    const Ref<TowerJumpTutorial> tutorial = TowerJumpTutorial::Instance;
    if (!tutorial) return;
    // The coin matters to the Coin step alone; the other steps ignore it. A value outside these
    // four falls through and shows nothing.
    switch (step) {
        case TowerJumpTutorialType::LeftSide: return tutorial->ShowLeftTutorial();
        case TowerJumpTutorialType::RightSide: return tutorial->ShowRightTutorial();
        case TowerJumpTutorialType::OffScreen: return tutorial->ShowOffScreenTutorial();
        case TowerJumpTutorialType::Coin: return tutorial->ShowCoinTutorial(coin);
    }
}

void PlayUIBridge::DisableTowerJumpTutorial() {
    if (TowerJumpTutorial::Instance) TowerJumpTutorial::Instance->DisableTutorial();
}

bool PlayUIBridge::IsLeftTutorialEnabled() const {
    // With no tutorial the && stops early and the answer is false.
    return TowerJumpTutorial::Instance && TowerJumpTutorial::Instance->IsLeftTutorialEnabled();
}

bool PlayUIBridge::IsRightTutorialEnabled() const {
    return TowerJumpTutorial::Instance && TowerJumpTutorial::Instance->IsRightTutorialEnabled();
}

}  // namespace game
