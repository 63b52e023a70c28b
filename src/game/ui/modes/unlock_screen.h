#pragma once

#include "game/ui/framework/window_ui.h"

namespace engine {
class Button;
}

namespace game {

// Announces what a run has unlocked: play it now, or, after a moment's wait, go on with the game over flow.
class UnlockScreen : public WindowUI {
public:
    int AndroidBackPriority() const override { return BackPriority::kOffer; }
    bool HandleAndroidBack() override;

protected:
    void StartMaybeLaterDelay();
    // An interstitial, if one is due, and then CompleteMaybeLaterFlow.
    virtual void OnMaybeLaterBtnClicked();
    void CompleteMaybeLaterFlow();
    // The screen stays up for a moment after its interstitial, and must take no second answer then.
    bool IsPutOff() const { return _isPutOff; }

    Ref<Button> maybeLaterBtn;

private:
    Task MaybeLaterBtnDelay();
    static void CallGameOverContinueAfterUnlock();

    Routine maybeLaterRoutine;
    bool _isPutOff = false;
};

}  // namespace game
