/*
 * Runs the result screen that the game modes share. On show it resets its state, activates the
 * panel of the current mode, lets that panel settle the run, and dresses the screen from the
 * returned RunResult. A tap or the back key then asks the panel for an unlock to announce, and
 * otherwise leads on through an optional interstitial to the panel's own continuation. The
 * rewarded offer runs beside this path and pays in the ad's callback.
 */
#include "game/ui/results/game_over_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/i_analytics_controller.h"
#include "game/data/i_app_analytics.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/run_context.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/flyings_gems.h"
#include "game/ui/framework/interstitial_ads.h"
#include "game/ui/framework/light_rays.h"
#include "game/ui/framework/rewarded_ads.h"

namespace game {
namespace {

const Registered<GameOverUI> registered;

constexpr int kExtraGems = 100;
// Half a second: the card comes up where the second chance's buttons stood, or over the bottle, while a finger may be
// on its way to them; that tap was aimed at what is gone.
constexpr int kArrivalHoldFrames = 30;

}  // namespace

void GameOverUI::Look::Describe(Fields<Look>& fields) {
    fields.Add("ribbon", &Look::ribbon)
        .Add("glow", &Look::glow)
        .Add("lights", &Look::lights)
        .Add("objects", &Look::objects);
}

void GameOverUI::Describe(Fields<GameOverUI>& fields) {
    fields.Base<WindowUI>()
        .Add("panels", &GameOverUI::panels)
        .Add("looks", &GameOverUI::looks)
        .Add("fadeAnimator", &GameOverUI::fadeAnimator)
        .Add("btnReward", &GameOverUI::btnReward)
        .Add("headerRibbon", &GameOverUI::headerRibbon)
        .Add("txtHeader", &GameOverUI::txtHeader)
        .Add("gems", &GameOverUI::gems)
        .Add("gemsLabel", &GameOverUI::gemsLabel)
        .Add("tapToContinueObj", &GameOverUI::tapToContinueObj)
        .Add("flyingGems", &GameOverUI::flyingGems)
        .Add("glowImage", &GameOverUI::glowImage)
        .Add("lightsTr", &GameOverUI::lightsTr)
        .Add("bgImage", &GameOverUI::bgImage)
        .Add("transparentBGColor", &GameOverUI::transparentBGColor)
        .Add("UIToggleObjects", &GameOverUI::UIToggleObjects);
}

void GameOverUI::Construct(GamePlayControl& gamePlayControl, RunContext& run, IGameDataService& gameData) {
    _gamePlayControl = gamePlayControl;
    _run = &run;
    _gameDataService = &gameData;
}

void GameOverUI::OnAwake() {
    // Taken before the screen is first shown, because ToggleUI may replace the colour with the
    // transparent one.
    defaultBGColor = bgImage->GetColor();
    btnReward->OnClick.Subscribe(this, &GameOverUI::OnRewardCollect);
}

void GameOverUI::OnFrame() {
    if (IsVisible()) RotateLights(lightsTr->Object());
}

ResultPanel& GameOverUI::Panel() const {
    // Every mode that can end here needs an entry in panels, since at throws on a missing key.
    return *panels.at(_run->CurrentGameMode());
}

// The order matters: the chance must be read before ShowResult draws against it, and InitializeUI
// must activate the mode's panel before Settle switches the widgets inside it.
void GameOverUI::OnShowBegin() {
    RectTransform::Of(Object()).HoldTouches(kArrivalHoldFrames);
    _screenClickConsumed = false;
    ReadExtraRewardChanceFromRemote();
    InitializeUI();
    ShowResult(Panel().Settle(_gamePlayControl->IsWon()));
}

void GameOverUI::ReadExtraRewardChanceFromRemote() {
    _extraRewardChance = IAnalyticsController::TryGetFloat("extra_reward_chance", _extraRewardChance);
}

void GameOverUI::InitializeUI() {
    flyingGems->Hide();
    ToggleUI(_run->uiEnabled);
    for (const auto& [mode, panel] : panels) panel->Object().SetActive(_run->IsMode(mode));
}

void GameOverUI::ToggleUI(bool isOn) {
    animatorUI->SetEnabled(isOn);
    for (const Ref<SceneObject>& object : UIToggleObjects) object->SetActive(isOn);
    bgImage->SetColor(isOn ? defaultBGColor : transparentBGColor);
}

void GameOverUI::ShowResult(const RunResult& result) {
    txtHeader->SetText(result.header);
    ApplyLook(result.tone);
    gems->SetActive(result.gems.has_value());
    // A result without gems hides the counter, and the label just gets a harmless zero.
    gemsLabel->SetText(FormatReward(result.gems.value_or(0)));
    TryShowRewardButton(result.allowsGemsOffer);
    isSkipScreen = result.isSkipScreen;
    tapToContinueObj->SetActive(!isSkipScreen);
    // The fade belongs to a win, and is left out when the interface is switched off for the run.
    if (result.tone == EResultTone::Won && _run->uiEnabled) fadeAnimator->SetTrigger("Fade");
}

void GameOverUI::ApplyLook(EResultTone tone) {
    // Everything is switched off before the chosen look is switched on, so an object listed under
    // two tones still ends up visible.
    for (const auto& [_, look] : looks)
        for (const Ref<SceneObject>& object : look.objects) object->SetActive(false);
    const Look& look = looks.at(tone);
    for (const Ref<SceneObject>& object : look.objects) object->SetActive(true);
    headerRibbon->SetSprite(look.ribbon);
    glowImage->SetColor(look.glow);
    lightsTr->SetColor(look.lights);
}

void GameOverUI::TryShowRewardButton(bool isAllowed) {
    // The draw happens only when a reward is available. With a chance of 0.25, a draw of 0.2
    // offers the button and 0.3 does not; the result can still veto it through isAllowed.
    const bool isDrawn = IsLevelOverRewardAvailable() && Random::Game().Value() < _extraRewardChance;
    btnReward->Object().SetActive(isDrawn && isAllowed);
}

void GameOverUI::OnRewardCollect() {
    // Hidden at the click, before the ad starts, so the same offer cannot be taken twice.
    btnReward->Object().SetActive(false);
    // The gems are added here and not at the click. The callback captures this and may run much
    // later, hence the WhileAlive around it.
    const auto pay = [this] {
        _gameDataService->PlayerProgressService().AddGems(kExtraGems);
        if (flyingGems->Object().IsActive()) flyingGems->Show(true);
    };
    ShowRewarded(WhileAlive(pay), "get_gems", "core_gems");
    // This records the click, not the payment, and only for a won run.
    if (_gamePlayControl->IsWon() && IAppAnalytics::Instance)
        IAppAnalytics::Instance->CompleteScreenRewardClick(kExtraGems);
}

bool GameOverUI::HandleAndroidBack() {
    // Back acts as a tap, and counts as handled even when OnScreenClick ignores it.
    OnScreenClick();
    return true;
}

// An offer's button hides at its click, so the second half of a double click lands here while the ad opens.
void GameOverUI::OnScreenClick() {
    // The exchange stands last on purpose: a tap refused because of an ad or a skip screen does
    // not use up the single tap, so a later one still works.
    if (isSkipScreen || IsRewardedPlaying() || std::exchange(_screenClickConsumed, true)) return;
    // When the panel announces something, the flow stops here and the tap stays used until the
    // next OnShowBegin; ContinueAfterUnlock is public so that it can be resumed from outside.
    if (!Panel().TryUnlockAnything()) ContinueAfterUnlock();
}

void GameOverUI::ContinueAfterUnlock() {
    ShowInterstitialForGameOverFlow(WhileAlive([this] { ContinueAfterUnlockWithoutInterstitial(); }));
}

void GameOverUI::ShowInterstitialForGameOverFlow(Action onCompleted) {
    // With interstitials disabled the continuation runs at once, inside this call.
    if (!InterstitialEnabled()) return onCompleted();
    ShowInterstitialIfAvailable(GetInterstitialPlacement(_gamePlayControl->IsWon()), std::move(onCompleted));
}

void GameOverUI::ContinueAfterUnlockWithoutInterstitial() {
    Panel().ContinueAfterUnlock(_gamePlayControl->IsWon());
}

}  // namespace game
