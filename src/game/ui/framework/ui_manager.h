#pragma once

#include <vector>

#include "game/play/flow/game_manager.h"
#include "game/ui/framework/view_types.h"

namespace game {

class BasePopup;
class HUDFactory;
class PopupsFactory;
class RunContext;
class ScreensFactory;
class UIRoot;
class WindowUI;
struct RunDisplay;

// The spine of the UI: keeps the stack of screens, of which only the top one shows, and follows the game's flow.
// Without a live instance the static operations do nothing.
class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;

    void Construct(GameManager& gameManager, GamePlayControl& gamePlayControl, RunContext& run, WorldControl& world,
                   IGameDataService& gameData, RunDisplay& runDisplay, UIRoot& uiRoot, HUDFactory& hudFactory,
                   ScreensFactory& screensFactory, PopupsFactory& popupsFactory);
    // Before GameManager's, so that it sees the first change of state.
    void Init();

    static WindowUI* ShowScreen(EScreenType type);
    static WindowUI* GetScreen(EScreenType type);  // leaves the stack alone
    // Null when the key's template is of another class.
    template <class Screen>
    static Screen* GetScreen(EScreenType type) {
        return dynamic_cast<Screen*>(GetScreen(type));
    }
    static void HideScreen(EScreenType type);  // the screen below it is not shown
    static void GoBack();
    static void HideAllScreens();
    static void ShowGameOverScreen() { ShowScreen(EScreenType::GameOverScreen); }

    // Over every other popup. The action runs once, when it closes.
    static BasePopup* ShowPopup(EPopupType type, Action onClose = {});
    static void ShowWaitingScreen();
    static void HideWaitingScreen();

    // The back key is swallowed until the window or the form is gone.
    static void ShowGdprInGameUIWithAndroidBackBlocked(bool fromSettings, std::string_view languageCode = {});
    static void ShowCmpFromSettingsWithAndroidBackBlocked();

    void ShowRateUs(Action onClose = {}) { ShowPopup(EPopupType::RateUsPopup, std::move(onClose)); }
    void HideReviveScreen();
    // After a moment, the result or the offer of a second chance. A win is paid here.
    void LevelFinishShow();
    void ShowHUD();
    void HideHUD();

    WindowUI* TopScreen() const;
    bool IsNarrowScreen() const;
    double SecondsSinceSceneLoad() const;  // game time

private:
    void OnCreate() override;
    void OnGameControlStateChange(GameManager::StateChange change);
    Task ShowDelayedGameOver();
    Task ShowDelayedSecondChance();

    Ref<GameManager> _gameManager;
    Ref<GamePlayControl> _gamePlayControl;
    RunContext* _run = nullptr;
    Ref<WorldControl> _world;
    IGameDataService* _gameDataService = nullptr;
    RunDisplay* _runDisplay = nullptr;
    Ref<UIRoot> _uiRoot;
    HUDFactory* _hudFactory = nullptr;
    ScreensFactory* _screensFactory = nullptr;
    PopupsFactory* _popupsFactory = nullptr;

    std::vector<Ref<WindowUI>> screenStack;  // bottom first
    Ref<WindowUI> gamePlayHUD;
    Ref<WindowUI> waitingScreen;
    float currentAspectRatio = 1.33f;  // height over width
    double _createdAt = 0;
    bool _isInitialized = false;
};

}  // namespace game
