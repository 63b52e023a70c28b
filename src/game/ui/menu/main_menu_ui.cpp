/*
 * Builds the main menu from the player's progress and turns taps into a game start, a screen, a
 * popup or a world switch. OnAwake wires buttons and seeds the announcement levels; OnShowBegin
 * then refreshes the view on showing, and again when the mode changes while the menu is visible.
 * The refresh steps read the services afresh, so locks and badges follow the stored progress. A
 * tap on the locked outside or challenges button brings up a short hint, while the locked
 * leaderboard button does nothing. The game-modes badge is lit partly by the announcement table
 * and put out by opening that screen.
 */
#include "game/ui/menu/main_menu_ui.h"

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/game_settings.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/saturate.h"
#include "game/play/world/world_control.h"
#include "game/progression/achievements/achievements_service.h"
#include "game/ui/challenges/challenge_entry.h"
#include "game/ui/framework/layout_adjusters.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/hud/endless_health.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "game/ui/modes/game_modes_screen.h"
#include "platform/preferences.h"

namespace game {
namespace {

const Registered<MainMenuUI> registered;

// From which normal level on the game-modes badge may announce a mode.
struct ModeAnnouncement {
    GameMode mode;
    std::string_view levelKey;
    // Written to the preferences when the key is missing; the check itself reads the stored value.
    int defaultLevel;
};
constexpr ModeAnnouncement kAnnouncements[] = {
    {GameMode::TowerJump, "tower_jump_unlock", 15},
    {GameMode::Endless, "endless_unlock", 25},
};

// Taps on the game-modes button are ignored for this long after the scene has loaded. The Android
// back button in normal mode goes through the same check.
constexpr double kGameModesGuardSeconds = 1;

}  // namespace

// The handlers listed as Bindable at the end are not subscribed in OnAwake; they are exposed by
// name instead. The remaining button handlers are wired in code.
void MainMenuUI::Describe(Fields<MainMenuUI>& fields) {
    fields.Base<WindowUI>()
        .Add("topPanelRectTr", &MainMenuUI::topPanelRectTr)
        .Add("settingsBtn", &MainMenuUI::settingsBtn)
        .Add("leaderboardImage", &MainMenuUI::leaderboardImage)
        .Add("leaderboardLockedSprite", &MainMenuUI::leaderboardLockedSprite)
        .Add("leaderboardUnlockedSprite", &MainMenuUI::leaderboardUnlockedSprite)
        .Add("dailiesBtn", &MainMenuUI::dailiesBtn)
        .Add("challengesBtn", &MainMenuUI::challengesBtn)
        .Add("gameModesBtn", &MainMenuUI::gameModesBtn)
        .Add("leaderboardBtn", &MainMenuUI::leaderboardBtn)
        .Add("outsideNotificationIcon", &MainMenuUI::outsideNotificationIcon)
        .Add("gameModesNotificationIcon", &MainMenuUI::gameModesNotificationIcon)
        .Add("goOutsideLocker", &MainMenuUI::goOutsideLocker)
        .Add("challengesLocker", &MainMenuUI::challengesLocker)
        .Add("leaderboardLocker", &MainMenuUI::leaderboardLocker)
        .Add("challengesIcon", &MainMenuUI::challengesIcon)
        .Add("unlockedChallengesSprite", &MainMenuUI::unlockedChallengesSprite)
        .Add("hint", &MainMenuUI::hint)
        .Add("goOutsideAnimator", &MainMenuUI::goOutsideAnimator)
        .Add("gameModesAnimator", &MainMenuUI::gameModesAnimator)
        .Add("progressBottleHint", &MainMenuUI::progressBottleHint)
        .Add("_endlessHealth", &MainMenuUI::_endlessHealth)
        .Bindable("OnPlayClick", &MainMenuUI::OnPlayClick)
        .Bindable("OnShopBtnClick", &MainMenuUI::OnShopBtnClick)
        .Bindable("OnSettingsBtnClick", &MainMenuUI::OnSettingsBtnClick)
        .Bindable("GoOutside", &MainMenuUI::GoOutside)
        .Bindable("GoInside", &MainMenuUI::GoInside);
}

void MainMenuUI::Construct(GameManager& gameManager, RunContext& run, IGameDataService& gameData,
                           AchievementsService& achievements, platform::IPreferences& preferences) {
    _gameManager = gameManager;
    _run = &run;
    _gameDataService = &gameData;
    _achievementsService = &achievements;
    _preferences = &preferences;
}

void MainMenuUI::OnAwake() {
    LowerOnTallScreen(*topPanelRectTr);
    // Taken before a hint has faded the text, as ShowHint restores this color each time.
    hintColor = hint->GetColor();
    dailiesBtn->OnClick.Subscribe(this, &MainMenuUI::OnDailiesBtnClicked);
    challengesBtn->OnClick.Subscribe(this, &MainMenuUI::OnChallengesBtnClicked);
    gameModesBtn->OnClick.Subscribe(this, &MainMenuUI::OnGameModesBtnClicked);
    leaderboardBtn->OnClick.Subscribe(this, &MainMenuUI::OnLeaderboardBtnClicked);
    // The world switcher changes the mode without leaving the menu.
    _run->GameModeChanged.Subscribe(this, [this](GameMode) {
        if (IsVisible()) OnShowBegin();
    });
    // A level that is already stored is left alone, so it wins over the table's default.
    for (const ModeAnnouncement& each : kAnnouncements)
        if (!_preferences->HasKey(each.levelKey)) _preferences->SetInt(each.levelKey, each.defaultLevel);
}

// Also runs while the menu is on screen, so each step has to stand being repeated.
void MainMenuUI::OnShowBegin() {
    UIManager::Instance->HideHUD();
    UpdateChallengesButton();
    UpdateWorldSwitcher();
    CheckBottleUnlockedHint();
    RefreshChallengesButtonAvailability();
    CheckIsNewGameModeUnlocked();
    UpdateLeaderboardButtonVisual();
    ToggleEndlessLobby(_run->IsMode(GameMode::Endless));
}

void MainMenuUI::UpdateChallengesButton() {
    challengesBtn->Object().SetActive(!_run->IsMode(GameMode::TowerJump));
}

void MainMenuUI::UpdateWorldSwitcher() {
    const bool unlocked = _gameManager->IsOutsideUnlocked();
    const bool isNews = unlocked && !_gameDataService->PlayerProgressService().OutsideBtnClicked();
    goOutsideLocker->SetActive(!unlocked);
    goOutsideAnimator->SetTrigger(isNews ? "Alert" : "Idle");
    outsideNotificationIcon->SetEnabled(isNews);
}

void MainMenuUI::CheckBottleUnlockedHint() {
    const IBottleProgressService& bottles = _gameDataService->BottleService();
    progressBottleHint->SetActive(bottles.IsProgressBottleUnlocked() || bottles.IsChestBottleUnlocked());
}

// Works one way: it can take the lock off, but nothing in this class puts it back.
void MainMenuUI::RefreshChallengesButtonAvailability() {
    if (AreChallengesOpen(*_gameDataService)) UnlockChallengesBtn();
}

void MainMenuUI::UnlockChallengesBtn() {
    challengesLocker->SetActive(false);
    challengesIcon->SetSprite(unlockedChallengesSprite);
}

void MainMenuUI::CheckIsNewGameModeUnlocked() {
    // Either source lights the badge: an announcement from the table or the service's own flag.
    // EnteredGameModes clears both.
    gameModesNotificationIcon->SetEnabled(IsGameModeUnlocked() ||
                                          _gameDataService->GameModesService().NewGameModeUnlocked());
}

bool MainMenuUI::IsGameModeUnlocked() const {
    const IGameModesService& modes = _gameDataService->GameModesService();
    // One above the total progress: a total of 14 gives level 15, which reaches the default for
    // TowerJump. The saturating sum keeps the largest int from overflowing.
    const int level = SaturatingAdd(_gameDataService->PlayerProgressService().TotalProgress(), 1);
    // A mode counts when its level is reached, its unlock has been shown and its notice has not
    // been switched off.
    return std::ranges::any_of(kAnnouncements, [&](const ModeAnnouncement& each) {
        return level >= _preferences->GetInt(each.levelKey) && modes.IsModeUnlockShown(each.mode) &&
               !modes.IsModeDisableNotification(each.mode);
    });
}

void MainMenuUI::UpdateLeaderboardButtonVisual() {
    const bool played = _gameDataService->EndlessMode().EndlessModePlayed();
    leaderboardLocker->SetActive(!played);
    leaderboardImage->SetSprite(played ? leaderboardUnlockedSprite : leaderboardLockedSprite);
}

void MainMenuUI::ToggleEndlessLobby(bool isEndless) {
    // The board must not stay up when the mode changes away from endless.
    if (!isEndless) LeaderboardUI::Instance->Hide();
    leaderboardBtn->Object().SetActive(isEndless);
    if (_gameDataService->LeaderboardService().PlayerNickname().empty())
        UIManager::ShowPopup(EPopupType::NicknamePopup);
    _endlessHealth->Object().SetActive(isEndless);
}

// The text grows from half size to full in one second and fades in the next, then its object is
// switched off. The color is set afresh because an earlier fade may have left the text clear.
void MainMenuUI::ShowHint(std::string text) {
    SceneObject& line = hint->Object();
    line.SetActive(true);
    line.SetLocalScale(Vec3(0.5f));
    hint->SetText(std::move(text));
    hint->SetColor(hintColor);
    // Without this, an earlier hint's sequence would go on fading the new text and then switch it
    // off.
    hintAnimation.Kill();
    hintAnimation = Sequence(this)
                        .Append(TweenScale(this, line, 1, 1).SetEase(Ease::OutExpo))
                        .Append(TweenAlpha(this, Ref<Graphic>(hint), 0, 1).SetEase(Ease::InCubic))
                        .OnComplete([this] { hint->Object().SetActive(false); });
}

void MainMenuUI::OnPlayClick() {
    _gameManager->StartGame();
}

void MainMenuUI::GoOutside() {
    if (!_gameManager->IsOutsideUnlocked())
        return ShowHint(fmt::format("Reach level {} to unlock", GameSettings::Instance->OutsideUnlockLevel()));
    WorldControl::Instance->SwitchWorld(WorldType::Park);
    UpdateWorldSwitcher();
    _gameDataService->PlayerProgressService().SetOutsideBtnClicked(true);
}

void MainMenuUI::GoInside() {
    WorldControl::Instance->SwitchWorld(WorldType::House);
    UpdateWorldSwitcher();
}

void MainMenuUI::OnDailiesBtnClicked() {
    UIManager::ShowScreen(EScreenType::TasksHubScreen);
}

void MainMenuUI::OnChallengesBtnClicked() {
    // The same test that takes the lock off, made again at the tap.
    if (AreChallengesOpen(*_gameDataService))
        UIManager::ShowScreen(EScreenType::ChallengesScreen);
    else
        ShowHint(fmt::format("Reach {}m to unlock", _gameDataService->ChallengeService().ChallengesUnlockDistance()));
}

void MainMenuUI::OnGameModesBtnClicked() {
    if (UIManager::Instance->SecondsSinceSceneLoad() < kGameModesGuardSeconds) return;
    UIManager::ShowScreen(EScreenType::GameModesScreen);
    gameModesAnimator->SetTrigger("Idle");
    gameModesNotificationIcon->SetEnabled(false);
    EnteredGameModes();
}

void MainMenuUI::EnteredGameModes() {
    IGameModesService& modes = _gameDataService->GameModesService();
    // Marks the modes whose unlock has been shown; one that is still to be shown keeps its
    // announcement for later.
    for (const ModeAnnouncement& each : kAnnouncements)
        if (modes.IsModeUnlockShown(each.mode)) modes.SetModeDisableNotification(each.mode);
    modes.SetNewGameModeUnlocked(false);
}

void MainMenuUI::OnLeaderboardBtnClicked() {
    // The flag that also decides the lock and the sprite on this button.
    if (!_gameDataService->EndlessMode().EndlessModePlayed()) return;
    const ILeaderboardService& leaderboard = _gameDataService->LeaderboardService();
    if (leaderboard.IsPlayerNicknameSet()) return LeaderboardUI::Instance->Show();
    // The popup can close without a name being set, so the callback asks again. It holds a
    // reference to the service itself, not to a local, and so may run after this method has
    // returned.
    UIManager::ShowPopup(EPopupType::NicknamePopup, [&leaderboard] {
        if (leaderboard.IsPlayerNicknameSet()) LeaderboardUI::Instance->Show();
    });
}

void MainMenuUI::OnShopBtnClick() {
    _achievementsService->ApplySpendCoinsMigrationFromUnlockedSkins();
    UIManager::ShowScreen(EScreenType::ShopScreen);
}

void MainMenuUI::OnSettingsBtnClick() {
    UIManager::ShowPopup(EPopupType::SettingsPopup);
}

bool MainMenuUI::HandleAndroidBack() {
    // Back leads from a normal game to the mode list and from TowerJump to its levels; endless
    // falls to the default and asks before leaving.
    switch (_run->CurrentGameMode()) {
        case GameMode::Normal: OnGameModesBtnClicked(); break;
        case GameMode::TowerJump: GameModesScreen::ShowTowerJumpLevels(); break;
        default: UIManager::ShowPopup(EPopupType::ConfirmExitPopup); break;
    }
    return true;
}

}  // namespace game
