/*
 * Freezes the run at a milestone and lets it go on once the player has continued. Show pauses,
 * Configure then fills in the distance and the reward, and the continue button or the back key
 * starts the way out. That way asks the policy, may pass through an interstitial, and in either
 * case ends in CompleteContinueFlow, which waits, resumes and hides. The button's active flag
 * doubles as the mark of a popup already on its way out.
 */
#include "game/ui/popups/endless_milestone_popup.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/flow/pause_service.h"
#include "game/play/milestones/milestone_interstitial_policy.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/interstitial_ads.h"

namespace game {

static const Registered<EndlessMilestonePopup> registered;

void EndlessMilestonePopup::Describe(Fields<EndlessMilestonePopup>& fields) {
    fields.Base<BasePopup>()
        .Add("_traveledDistanceText", &EndlessMilestonePopup::_traveledDistanceText)
        .Add("_continueBtn", &EndlessMilestonePopup::_continueBtn)
        .Add("_diamondsValueText", &EndlessMilestonePopup::_diamondsValueText)
        .Add("_diamondsBonusPanel", &EndlessMilestonePopup::_diamondsBonusPanel)
        .Add("_diamondsBonusText", &EndlessMilestonePopup::_diamondsBonusText)
        .Add("_livesBonusPanel", &EndlessMilestonePopup::_livesBonusPanel)
        .Add("_livesBonusText", &EndlessMilestonePopup::_livesBonusText);
}

void EndlessMilestonePopup::Construct(IGameDataService& gameData, IPauseService& pause,
                                      IEndlessMilestoneInterstitialPolicy& policy) {
    _gameDataService = &gameData;
    _pauseService = &pause;
    _interstitialPolicy = &policy;
}

void EndlessMilestonePopup::OnCreate() {
    BasePopup::OnCreate();
    _continueBtn->OnClick.Subscribe(this, &EndlessMilestonePopup::OnContinueBtnClicked);
}

void EndlessMilestonePopup::Show() {
    BasePopup::Show();
    // The previous continue switched the button off. Without this a reused popup would ignore both
    // the button and the back key.
    _continueBtn->Object().SetActive(true);
    _diamondsValueText->SetText(std::to_string(_gameDataService->PlayerProgressService().Gems()));
    // Undone in HideInSeconds and not in Hide, so a plain Hide would leave the run paused.
    _pauseService->Pause();
}

void EndlessMilestonePopup::Configure(float milestoneDistance, MilestoneReward reward) {
    // The float is printed as it is, without rounding: 250.5 gives "250.5+ m".
    _traveledDistanceText->SetText(fmt::format("{}+ m", milestoneDistance));
    _diamondsBonusPanel->SetActive(reward.RewardType == EMilestoneRewardType::Gems);
    _livesBonusPanel->SetActive(reward.RewardType == EMilestoneRewardType::Lives);
    // Both texts get the amount, whatever the type; the panel switched off above keeps the other
    // one out of sight.
    for (const Ref<Text>& amount : {_diamondsBonusText, _livesBonusText}) amount->SetText(FormatReward(reward.Amount));
}

bool EndlessMilestonePopup::HandleAndroidBack() {
    OnContinueBtnClicked();
    return true;
}

void EndlessMilestonePopup::OnContinueBtnClicked() {
    if (!_continueBtn->Object().IsActiveSelf()) return;  // the back key still gets here during the wait
    // Must come before the policy is asked: AdvanceAndEvaluate moves its count on, and a second
    // press would move it again.
    _continueBtn->Object().SetActive(false);

    if (!_interstitialPolicy->AdvanceAndEvaluate().ShouldShowInterstitial) return CompleteContinueFlow();
    ShowInterstitialIfAvailable("milestoneScreen", WhileAlive([this] { CompleteContinueFlow(); }));
}

void EndlessMilestonePopup::LogInterstitialDecision(const EndlessMilestoneInterstitialDecision& decision) {
    Log::Info(
        "[EndlessMilestoneInterstitial] placement=milestoneScreen endlessMilestonesPassed={} every={} "
        "shouldTryShowInterstitial={}",
        decision.EndlessMilestonesPassed, decision.Every, decision.ShouldShowInterstitial);
}

void EndlessMilestonePopup::CompleteContinueFlow() {
    constexpr float kSecondsToGetReady = 2;
    Start(HideInSeconds(kSecondsToGetReady));
}

Task EndlessMilestonePopup::HideInSeconds(float seconds) {
    // Real time, since the run is still paused during the wait.
    co_await RealSeconds(seconds);
    _pauseService->Resume();
    Hide();
}

}  // namespace game
