/*
 * Declares the main menu window, whose state falls into three groups: parts of the scene listed in
 * Describe, services handed over in Construct, and what ShowHint needs between calls. Construct
 * has to come before OnAwake, which already uses the run context and the preferences. OnAwake then
 * wires the buttons, and OnShowBegin refreshes what they show.
 */
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "game/ui/framework/window_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {
class IPreferences;
}

namespace game {

class AchievementsService;
class EndlessHealth;
class GameManager;
class IGameDataService;
class RunContext;

// The hub between runs. The level stands ready behind it, and a tap off its buttons starts it.
class MainMenuUI : public WindowUI {
public:
    static void Describe(Fields<MainMenuUI>& fields);
    void Construct(GameManager& gameManager, RunContext& run, IGameDataService& gameData,
                   AchievementsService& achievements, platform::IPreferences& preferences);

    void OnPlayClick();
    void OnShopBtnClick();
    void OnSettingsBtnClick();
    void OnGameModesBtnClicked();
    void GoOutside();
    void GoInside();
    // Hides or shows the button's object; the refresh steps in OnShowBegin do not set it.
    void ToggleSettingsBtn(bool show) { settingsBtn->SetActive(show); }
    void UpdateWorldSwitcher();
    void ShowHint(std::string text);

    // Returns true in each mode, even when the press had no effect.
    bool HandleAndroidBack() override;

private:
    void OnAwake() override;
    void OnShowBegin() override;

    void UpdateChallengesButton();
    void CheckBottleUnlockedHint();
    void RefreshChallengesButtonAvailability();
    void UnlockChallengesBtn();
    void CheckIsNewGameModeUnlocked();
    void UpdateLeaderboardButtonVisual();
    void ToggleEndlessLobby(bool isEndless);

    // True when the badge has a mode to announce, not simply when a mode is unlocked.
    bool IsGameModeUnlocked() const;
    void EnteredGameModes();

    void OnDailiesBtnClicked();
    void OnChallengesBtnClicked();
    void OnLeaderboardBtnClicked();

    Ref<RectTransform> topPanelRectTr;
    Ref<SceneObject> settingsBtn;
    Ref<Image> leaderboardImage;
    Sprite leaderboardLockedSprite;
    Sprite leaderboardUnlockedSprite;
    Ref<Button> dailiesBtn;
    Ref<Button> challengesBtn;
    Ref<Button> gameModesBtn;
    Ref<Button> leaderboardBtn;
    Ref<Image> outsideNotificationIcon;
    Ref<Image> gameModesNotificationIcon;
    Ref<SceneObject> goOutsideLocker;
    Ref<SceneObject> challengesLocker;
    Ref<SceneObject> leaderboardLocker;
    Ref<Image> challengesIcon;
    Sprite unlockedChallengesSprite;
    Ref<Text> hint;
    Ref<Animator> goOutsideAnimator;
    Ref<Animator> gameModesAnimator;
    Ref<SceneObject> progressBottleHint;
    Ref<EndlessHealth> _endlessHealth;

    Ref<GameManager> _gameManager;
    // Not owned. Null until Construct, and has to outlive the menu, as do the services below.
    RunContext* _run = nullptr;
    IGameDataService* _gameDataService = nullptr;
    AchievementsService* _achievementsService = nullptr;
    platform::IPreferences* _preferences = nullptr;
    // The hint's color as it was in OnAwake, before a fade changed its alpha.
    Color hintColor;
    Tween hintAnimation;
};

}  // namespace game
