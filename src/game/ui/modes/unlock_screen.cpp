#include "game/ui/modes/unlock_screen.h"

#include "engine/ui/button.h"
#include "game/data/i_ads_controller.h"
#include "game/play/flow/game_play_control.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/results/game_over_ui.h"

namespace game {

static constexpr float kMaybeLaterDelay = 3;  // seconds

void UnlockScreen::StartMaybeLaterDelay() {
    maybeLaterBtn->Object().SetActive(false);
    maybeLaterRoutine.Stop();
    maybeLaterRoutine = StartWhileActive(MaybeLaterBtnDelay());
}

Task UnlockScreen::MaybeLaterBtnDelay() {
    co_await Seconds(kMaybeLaterDelay);
    maybeLaterBtn->Object().SetActive(true);
}

bool UnlockScreen::HandleAndroidBack() {
    if (!maybeLaterBtn->Object().IsActive()) return false;
    OnMaybeLaterBtnClicked();
    return true;
}

void UnlockScreen::OnMaybeLaterBtnClicked() {
    if (!IAdsController::Instance) return CompleteMaybeLaterFlow();
    const auto onCompleted = [self = Ref(this)] {
        if (self) self->CompleteMaybeLaterFlow();
    };
    const char* placement = GamePlayControl::Instance->IsWon() ? "win_screen" : "fail_screen";
    IAdsController::Instance->ShowInterstitialIfAvailable(placement, onCompleted);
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
