#pragma once

#include <map>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/data/game_enums.h"
#include "game/ui/framework/window_ui.h"
#include "game/ui/results/result_panel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class FlyingsGems;
class GamePlayControl;

// Ends every run. The mode's panel books and shows the result; the screen adds the header, the gems and the offer of
// more, and takes the one tap that leads on.
class GameOverUI : public WindowUI, public IClickListener {
public:
    static void Describe(Fields<GameOverUI>& fields);
    void Construct(GamePlayControl& gamePlayControl, RunContext& run, IGameDataService& gameData);

    // Leads on by mode, through an interstitial when one is due.
    void ContinueAfterUnlock();
    void ContinueAfterUnlockWithoutInterstitial();

    int AndroidBackPriority() const override { return BackPriority::kGameOver; }
    bool HandleAndroidBack() override;

protected:
    virtual bool InterstitialEnabled() const { return true; }

private:
    // How one tone of result looks.
    struct Look {
        static void Describe(Fields<Look>& fields);

        Sprite ribbon;
        Color glow;
        Color lights;
        std::vector<Ref<SceneObject>> objects;  // shown for this tone only
    };

    void OnAwake() override;
    void OnShowBegin() override;
    void OnFrame() override;
    void OnPointerClick(const PointerEvent&) override { OnScreenClick(); }

    ResultPanel& Panel() const;
    void ReadExtraRewardChanceFromRemote();
    void InitializeUI();
    void ShowResult(const RunResult& result);
    void ApplyLook(EResultTone tone);
    void ToggleUI(bool isOn);
    void TryShowRewardButton(bool isAllowed);
    void OnRewardCollect();
    void OnScreenClick();
    void ShowInterstitialForGameOverFlow(Action onCompleted);

    std::map<GameMode, Ref<ResultPanel>> panels;
    std::map<EResultTone, Look> looks;
    Ref<Animator> fadeAnimator;
    Ref<Button> btnReward;
    Ref<Image> headerRibbon;
    Ref<Text> txtHeader;
    Ref<SceneObject> gems;
    Ref<Text> gemsLabel;
    Ref<SceneObject> tapToContinueObj;
    Ref<FlyingsGems> flyingGems;
    Ref<Image> glowImage;
    Ref<Image> lightsTr;
    Ref<Image> bgImage;
    Color transparentBGColor{0, 0, 0, 0};
    std::vector<Ref<SceneObject>> UIToggleObjects;

    Ref<GamePlayControl> _gamePlayControl;
    RunContext* _run = nullptr;
    IGameDataService* _gameDataService = nullptr;
    Color defaultBGColor;
    float _extraRewardChance = 0.25f;
    bool isSkipScreen = false;
    bool _screenClickConsumed = false;
};

}  // namespace game
