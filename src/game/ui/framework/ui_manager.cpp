/*
 * Decides which HUD, screen, popup or waiting screen is shown, and when. After Init has subscribed
 * to the game's state, OnGameControlStateChange drives the HUD and the screens, and at a finish
 * LevelFinishShow starts a delayed result. ShowScreen hides the old top of a stack and puts the
 * new screen above it, and GoBack shows the one beneath again. Functions that work through
 * Instance do nothing or return null while there is none.
 */
#include "game/ui/framework/ui_manager.h"

#include "consent/user_consent_manager.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/data/constants.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/world_control.h"
#include "game/ui/framework/base_popup.h"
#include "game/ui/framework/run_display.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/view_factories.h"
#include "game/ui/framework/window_ui.h"

namespace game {
namespace {

const Registered<UIManager> registered;

constexpr double kResultDelaySeconds = 0.5;

Task BlockBackKeyDuring(Routine shown) {
    // Push and Pop have to stay paired; the block lasts until the routine passed in has stopped
    // running.
    AndroidBackCoordinator::PushAndroidBackBlock();
    while (shown.IsRunning()) co_await NextFrame();
    AndroidBackCoordinator::PopAndroidBackBlock();
}

// On the consent manager, which outlives the scene, so that a reload cannot leave the key blocked.
void ShowWithBackKeyBlocked(const std::function<Routine(consent::UserConsentManager&)>& show) {
    Guarded([&] {
        consent::UserConsentManager& manager = *consent::UserConsentManager::Instance;
        manager.Start(BlockBackKeyDuring(show(manager)));
    });
}

}  // namespace

void UIManager::Construct(GameManager& gameManager, GamePlayControl& gamePlayControl, RunContext& run,
                          WorldControl& world, IGameDataService& gameData, RunDisplay& runDisplay, UIRoot& uiRoot,
                          HUDFactory& hudFactory, ScreensFactory& screensFactory, PopupsFactory& popupsFactory) {
    _gameManager = gameManager;
    _gamePlayControl = gamePlayControl;
    _run = &run;
    _world = world;
    _gameDataService = &gameData;
    _runDisplay = &runDisplay;
    _uiRoot = uiRoot;
    _hudFactory = &hudFactory;
    _screensFactory = &screensFactory;
    _popupsFactory = &popupsFactory;
}

void UIManager::OnCreate() {
    Instance = this;
    _createdAt = Time::Now();
}

void UIManager::Init() {
    // A second call changes nothing, so the state handler is subscribed only once.
    if (std::exchange(_isInitialized, true)) return;
    _gameManager->StateChangeAsObservable().Subscribe(this, &UIManager::OnGameControlStateChange);
    // This is height over width, so a larger value means a narrower screen: 2000 by 1000 gives 2.
    currentAspectRatio = Screen::Size().y / Screen::Size().x;
}

void UIManager::OnGameControlStateChange(GameManager::StateChange change) {
    using enum GameManager::State;
    if (change.newState != GameFinish) StopAllRoutines();  // a result on its way belongs to the level before
    if (change.oldState == GameFinish) HideHUD();
    // A change from GamePlay to GameFinish hides neither HUD nor screens, so the HUD stays up
    // during the delay before the result.
    if (change.oldState != GamePlay) HideAllScreens();
    switch (change.newState) {
        case MainMenu: ShowScreen(EScreenType::MainMenuScreen); break;
        case GamePlay: ShowHUD(); break;
        // A challenge that ran out of time or jumps is on its way to its result already when its bottle crashes.
        case GameFinish:
            if (_run->Playing) LevelFinishShow();
            break;
    }
}

WindowUI* UIManager::GetScreen(EScreenType type) {
    return Instance ? &Instance->_screensFactory->GetOrCreateScreen(type) : nullptr;
}

WindowUI* UIManager::ShowScreen(EScreenType type) {
    WindowUI* const screen = GetScreen(type);
    // A screen that is already on top is returned without a second Show.
    if (!screen || screen == Instance->TopScreen()) return screen;
    if (WindowUI* top = Instance->TopScreen()) top->Hide();
    // A screen lower in the stack moves to the top and never stands in it twice: with A, B, C
    // stacked, showing A leaves B, C, A.
    std::erase(Instance->screenStack, screen);
    Instance->screenStack.emplace_back(screen);
    screen->Show();
    return screen;
}

// Unlike GoBack, this does not show the screen beneath. GetScreen creates the screen if there is
// none yet.
void UIManager::HideScreen(EScreenType type) {
    WindowUI* const screen = GetScreen(type);
    if (!screen) return;
    screen->Hide();
    std::erase(Instance->screenStack, screen);
}

void UIManager::GoBack() {
    WindowUI* const leaving = Instance ? Instance->TopScreen() : nullptr;
    if (!leaving) return;
    leaving->Hide();
    std::erase(Instance->screenStack, leaving);
    if (WindowUI* top = Instance->TopScreen()) top->Show();
}

void UIManager::HideAllScreens() {
    if (!Instance) return;
    // Hiding the top is enough, because ShowScreen hid each of the others when it covered them.
    if (WindowUI* top = Instance->TopScreen()) top->Hide();
    Instance->screenStack.clear();
}

BasePopup* UIManager::ShowPopup(EPopupType type, Action onClose) {
    if (!Instance) return nullptr;
    BasePopup& popup = Instance->_popupsFactory->GetOrCreatePopup(type);
    popup.OnClose.Subscribe(Instance.Get(), std::move(onClose));
    // As the last sibling the popup also gets the highest back priority among those under the same
    // parent, since SiblingIndex is added to it.
    popup.Object().SetAsLastSibling();
    popup.Show();
    return &popup;
}

void UIManager::ShowWaitingScreen() {
    if (!Instance) return;
    SceneObject& root = Instance->_uiRoot->WaitingRoot();
    // The waiting screen has its own root and stays off the stack, so it does not hide the top
    // screen, and HideAllScreens does not reach it.
    Instance->waitingScreen = Instance->_screensFactory->GetOrCreateScreen(EScreenType::WaitingScreen, root);
    Instance->waitingScreen->Show();
}

void UIManager::HideWaitingScreen() {
    if (Instance && Instance->waitingScreen) Instance->waitingScreen->Hide();
}

void UIManager::ShowGdprInGameUIWithAndroidBackBlocked(bool fromSettings, std::string_view languageCode) {
    ShowWithBackKeyBlocked([&](auto& manager) { return manager.ShowGdprInGameUI(fromSettings, languageCode); });
}

void UIManager::ShowCmpFromSettingsWithAndroidBackBlocked() {
    ShowWithBackKeyBlocked([](auto& manager) { return manager.ShowCmpFromSettings(); });
}

void UIManager::HideReviveScreen() {
    WindowUI& screen = _screensFactory->GetOrCreateScreen(EScreenType::SecondChanceScreen);
    screen.ForceHide();
    // A challenge that ran out of time or jumps never left play, so no change of state will empty the stack.
    std::erase(screenStack, &screen);
}

void UIManager::LevelFinishShow() {
    const bool won = _gamePlayControl->IsWon();
    // The cast cuts the fraction off: a progress of 0.999 is shown as 99.
    _runDisplay->LevelProgressWhenFailed =
        static_cast<int>(_gamePlayControl->ProgressControl().CurrentProgressNormalized() * 100);
    _runDisplay->ToggleChallengeTimerAction.Raise(false, won);
    // A second chance needs a loss, a manager that asks for a revival and a world other than the
    // multiplayer one.
    const bool isOver = won || !_gameManager->NeedRevive() || _world->CurrentWorld == WorldType::Multiplayer;
    Start(isOver ? ShowDelayedGameOver() : ShowDelayedSecondChance());
}

Task UIManager::ShowDelayedGameOver() {
    // If the state leaves GameFinish during this wait, StopAllRoutines ends the routine, and
    // neither the credit nor the screen follows.
    co_await Seconds(kResultDelaySeconds);
    if (_gamePlayControl->IsWon()) _gameDataService->PlayerProgressService().AddGems(_gameManager->GemsReward());
    ShowGameOverScreen();
}

Task UIManager::ShowDelayedSecondChance() {
    co_await Seconds(kResultDelaySeconds);
    ShowScreen(EScreenType::SecondChanceScreen);
}

void UIManager::ShowHUD() {
    gamePlayHUD = _hudFactory->GetOrCreateHUD();
    gamePlayHUD->Show();
}

void UIManager::HideHUD() {
    if (gamePlayHUD) gamePlayHUD->Hide();
}

WindowUI* UIManager::TopScreen() const {
    // The stack may be empty, and callers rely on null to tell them so.
    return screenStack.empty() ? nullptr : screenStack.back().Get();
}

double UIManager::SecondsSinceSceneLoad() const {
    return Time::Now() - _createdAt;
}

bool UIManager::IsNarrowScreen() const {
    // A ratio equal to the limit does not count as narrow. The ratio is computed in Init, which
    // has to run before this is asked.
    return currentAspectRatio > Constants_Brindle::SCREEN_ASPECT_RATIO_LIMIT;
}

}  // namespace game
