#pragma once

#include "game/ui/results/result_panel.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {
class IAnalyticsSdk;
}

namespace game {

struct RunDisplay;

// From how many losses in a row a level may be skipped. Remote configuration may change it.
int GetSkipLevel(const platform::IPreferences& preferences);

// A normal level: how far the next location is after a win, and the offer to skip the level after repeated losses.
class NormalResultPanel : public ResultPanel {
public:
    static void Describe(Fields<NormalResultPanel>& fields);
    void Construct(const ResultServices& services, RunDisplay& display, platform::IAnalyticsSdk& analytics);

    RunResult Settle(bool won) override;
    void ContinueAfterUnlock(bool won) override;

private:
    void OnCreate() override;
    RunResult HandleNormalWin();
    RunResult HandleNormalLose();
    void ShowNextLocation();

    void OnSkipBtnClicked();
    void OnReplayBtnClicked();
    bool TakeChoice();
    void SkipLevel();
    void LogLevelAndTowerJump() const;
    void EndTries(bool finished);
    void LeaveThroughInterstitial();

    Ref<SceneObject> newLocationObj;
    Ref<Text> untilNewLocationText;
    Ref<Text> newLocationText;
    Ref<Image> progressImage;
    Ref<SceneObject> skipBtns;
    Ref<Button> skipBtn;
    Ref<Button> replayBtn;

    RunDisplay* _display = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;
    bool _awaitsChoice = false;  // neither skip nor replay has been pressed in this showing
};

}  // namespace game
