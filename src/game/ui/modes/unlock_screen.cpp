/*
 * Runs the "maybe later" way out of an unlock screen. The button stays hidden for three seconds,
 * then a press or the back key leads through an interstitial to hiding the screen and resuming the
 * game over flow.
 */
#include "game/ui/modes/unlock_screen.h"

#include "engine/ui/button.h"
#include "game/play/flow/game_play_control.h"
#include "game/ui/framework/interstitial_ads.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/results/game_over_ui.h"

namespace game {

static constexpr float kMaybeLaterDelay = 3;  // seconds

void UnlockScreen::StartMaybeLaterDelay() {
    _isPutOff = false;
    maybeLaterBtn->Object().SetActive(false);
    // A wait left from an earlier call would bring the button back too soon.
    maybeLaterRoutine.Stop();
    maybeLaterRoutine = StartWhileActive(MaybeLaterBtnDelay());
}

Task UnlockScreen::MaybeLaterBtnDelay() {
    co_await Seconds(kMaybeLaterDelay);
    maybeLaterBtn->Object().SetActive(true);
}

bool UnlockScreen::HandleAndroidBack() {
    // Until the button shows, the back key is reported as not handled.
    if (!maybeLaterBtn->Object().IsActive()) return false;
    OnMaybeLaterBtnClicked();
    return true;
}

void UnlockScreen::OnMaybeLaterBtnClicked() {
    // Only the first answer passes, until StartMaybeLaterDelay resets the flag.
    if (std::exchange(_isPutOff, true)) return;
    ShowInterstitialIfAvailable(GetInterstitialPlacement(GamePlayControl::Instance->IsWon()),
                                WhileAlive([this] { CompleteMaybeLaterFlow(); }));
}

void UnlockScreen::CompleteMaybeLaterFlow() {
    Hide();
    CallGameOverContinueAfterUnlock();
}

void UnlockScreen::CallGameOverContinueAfterUnlock() {
    if (auto* gameOver = UIManager::GetScreen<GameOverUI>(EScreenType::GameOverScreen))
        gameOver->ContinueAfterUnlockWithoutInterstitial();
}

}  // namespace game
