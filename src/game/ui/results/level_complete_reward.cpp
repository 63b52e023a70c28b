/*
 * Runs the multiplier offer on the level complete screen. The screen calls Refresh and then
 * ShowReward, which moves to the next multiplier in the pattern and paints the buttons, or falls
 * back to the plain next button. Taking the offer pays directly the first time and through a
 * rewarded ad afterwards, then restarts the pattern; declining goes to the next level and leaves
 * the position where it is, so the next offer moves on.
 */
#include "game/ui/results/level_complete_reward.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/i_app_analytics.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/flow/game_manager.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/flyings_gems.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/results/level_complete_screen.h"

namespace game {
namespace {

const Registered<LevelCompleteReward> registered;

constexpr float kNoThanksDelaySeconds = 1;

}  // namespace

void LevelCompleteReward::Describe(Fields<LevelCompleteReward>& fields) {
    fields.Add("completeScreen", &LevelCompleteReward::completeScreen)
        .Add("rewardSettings", &LevelCompleteReward::rewardSettings)
        .Add("rewardBtn", &LevelCompleteReward::rewardBtn)
        .Add("noThanksBtn", &LevelCompleteReward::noThanksBtn)
        .Add("nextBtn", &LevelCompleteReward::nextBtn)
        .Add("awesomeBlock", &LevelCompleteReward::awesomeBlock)
        .Add("videoIcon", &LevelCompleteReward::videoIcon)
        .Add("awesomeBlockValue", &LevelCompleteReward::awesomeBlockValue)
        .Add("rewardBtnLabel", &LevelCompleteReward::rewardBtnLabel)
        .Add("rewardBtnValue", &LevelCompleteReward::rewardBtnValue)
        .Add("rewardBtnFront", &LevelCompleteReward::rewardBtnFront)
        .Add("rewardBtnBack", &LevelCompleteReward::rewardBtnBack)
        .Add("flyingGems", &LevelCompleteReward::flyingGems)
        .Add("rewardPattern", &LevelCompleteReward::rewardPattern);
}

void LevelCompleteReward::Construct(GameManager& gameManager, IGameDataService& gameData) {
    _gameManager = gameManager;
    _gameDataService = &gameData;
}

void LevelCompleteReward::OnCreate() {
    rewardBtn->OnClick.Subscribe(this, &LevelCompleteReward::OnRewardBtnClick);
    noThanksBtn->OnClick.Subscribe(this, &LevelCompleteReward::OnNoThanksBtnClick);
}

int LevelCompleteReward::RewardValue() const {
    // Worked out afresh from the current pattern position, so the value changes as soon as
    // currentPattern does.
    return RewardMultilpier::GetMultipliedReward(RewardType(), _gameManager->GemsReward());
}

void LevelCompleteReward::Refresh() {
    flyingGems->Hide();
    awesomeBlock->SetActive(false);
    rewardClicked = false;
}

void LevelCompleteReward::ShowReward() {
    // Without an offer the position does not advance, so no multiplier is skipped.
    if (rewardPattern.empty() || !IsLevelOverRewardAvailable()) return HideRewardButtons();
    // From -1 the first offer is entry 0. With three entries the position runs 0, 1, 2 and then
    // wraps to 0.
    currentPattern = (currentPattern + 1) % static_cast<int>(rewardPattern.size());
    ShowRewardButtons();
    PaintOffer();
}

void LevelCompleteReward::PaintOffer() {
    const std::vector<RewardMultiplierData>& looks = rewardSettings->rewardMultiplierData;
    // A multiplier with no entry in the settings keeps the colours and label already on the
    // button; the amounts below are set regardless.
    if (const auto look = std::ranges::find(looks, RewardType(), &RewardMultiplierData::rewardType);
        look != looks.end()) {
        rewardBtnFront->SetColor(look->btnColor);
        rewardBtnBack->SetColor(look->btnBackColor);
        rewardBtnLabel->SetText(look->btnLabel);
    }
    rewardBtnValue->SetText(FormatReward(RewardValue()));
    awesomeBlockValue->SetText(FormatReward(RewardValue()));
    // The video icon marks an offer that costs an ad, which is the case once the free one has been
    // received.
    videoIcon->SetActive(_gameDataService->PlayerProgressService().ReceivedLevelCompleteReward());
}

void LevelCompleteReward::ShowRewardButtons() {
    // The smallest multiplier can be declined at once. For the others the decline button appears
    // one second after the show animation.
    const bool isSmallest = RewardType() == RewardMultiplierType::X2;
    rewardBtn->Object().SetActive(true);
    nextBtn->SetActive(false);
    noThanksBtn->Object().SetActive(isSmallest);
    if (!isSmallest) completeScreen->AfterShowAnimation(WhileAlive([this] { ShowNoThanksLater(); }));
}

void LevelCompleteReward::ShowNoThanksLater() {
    if (!rewardBtn->Object().IsActiveSelf()) return;  // taken while the screen eased in
    // The handle is kept so that HideRewardButtons can cancel the delay; otherwise the decline
    // button would come back after the offer was taken.
    noThanksWaiting = DelayedCall(this, kNoThanksDelaySeconds, [this] { noThanksBtn->Object().SetActive(true); });
}

void LevelCompleteReward::HideRewardButtons() {
    noThanksWaiting.Kill();
    rewardBtn->Object().SetActive(false);
    noThanksBtn->Object().SetActive(false);
    nextBtn->SetActive(true);
}

void LevelCompleteReward::OnRewardBtnClick() {
    // Only the first click counts until Refresh clears the flag for the next showing.
    if (std::exchange(rewardClicked, true)) return;
    if (IAppAnalytics::Instance) IAppAnalytics::Instance->CompleteScreenRewardClick(RewardType());
    IPlayerProgressService& progress = _gameDataService->PlayerProgressService();
    // Once the free reward is used, payment depends on the ad's callback, and the return keeps the
    // direct payment below from running too.
    if (progress.ReceivedLevelCompleteReward())
        return ShowRewarded(WhileAlive([this] { ReceiveReward(); }), "null", "null");
    ReceiveReward();
    progress.SetReceivedLevelCompleteReward(true);
}

void LevelCompleteReward::ReceiveReward() {
    // Must come before currentPattern is reset, because RewardValue would then use the first
    // multiplier instead of the one offered.
    _gameDataService->PlayerProgressService().AddGems(RewardValue());
    HideRewardButtons();
    if (flyingGems->Object().IsActive()) flyingGems->Show(false);
    awesomeBlock->SetActive(true);
    // Taking the offer starts the growth over: the next ShowReward lands on entry 0.
    currentPattern = -1;
}

void LevelCompleteReward::OnNoThanksBtnClick() {
    completeScreen->GoToNextLevel();
    if (IAppAnalytics::Instance) IAppAnalytics::Instance->CompleteScreenNoThanksClick();
}

}  // namespace game
