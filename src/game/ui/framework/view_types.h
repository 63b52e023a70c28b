/*
 * Keys by which screens, popups and overlays are requested and their templates found. Each value
 * is written out and some numbers are skipped, so adding or reordering entries does not renumber
 * the rest.
 */
#pragma once

namespace game {

enum class EScreenType {
    MainMenuScreen = 0,
    GameOverScreen = 1,
    SecondChanceScreen = 2,
    ShopScreen = 3,
    WaitingScreen = 4,
    ChallengeUnlockedUI = 6,
    GameModeUnlockedUI = 7,
    SelectSaveScreen = 8,
    GameModesScreen = 9,
    TasksHubScreen = 10,
    ChallengesScreen = 11,
};

enum class EPopupType {
    RateUsPopup = 0,
    NicknamePopup = 1,
    ProfanityNicknamePopup = 2,
    NoInternetPopup = 3,
    RefillLivesPopup = 4,
    ConfirmExitPopup = 7,
    SettingsPopup = 8,
    EndlessMilestonePopup = 9,
};

enum class EOverlayType { LoadingOverlay = 0, MessageOverlay = 1, SaveConflictOverlay = 2 };

}  // namespace game
