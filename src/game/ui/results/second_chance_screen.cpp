#include "game/ui/results/second_chance_screen.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/play/bottle/bottle_control.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/results/loss_report.h"
#include "platform/analytics_sdk.h"

namespace game {

static const Registered<SecondChanceScreen> registered;

void SecondChanceScreen::Describe(Fields<SecondChanceScreen>& fields) {
    fields.Base<WindowUI>()
        .Add("traveledDistanceText", &SecondChanceScreen::traveledDistanceText)
        .Add("personalBestText", &SecondChanceScreen::personalBestText)
        .Add("completedText", &SecondChanceScreen::completedText)
        .Add("personalBestObj", &SecondChanceScreen::personalBestObj)
        .Add("noThanksBtn", &SecondChanceScreen::noThanksBtn)
        .Add("completePercentText", &SecondChanceScreen::completePercentText)
        .Add("failReasonText", &SecondChanceScreen::failReasonText)
        .Add("secondChanceRoot", &SecondChanceScreen::secondChanceRoot)
        .Add("secondChanceTimeImage", &SecondChanceScreen::secondChanceTimeImage)
        .Add("secondChanceTime", &SecondChanceScreen::secondChanceTime)
        .Add("showThanksDelay", &SecondChanceScreen::showThanksDelay)
        .Bindable("OnSecondChanceClick", &SecondChanceScreen::OnSecondChanceClick);
}

void SecondChanceScreen::Construct(GameManager& gameManager, RunContext& run, RunDisplay& display,
                                   IGameDataService& gameData, platform::IAnalyticsSdk& analytics) {
    _gameManager = gameManager;
    _run = &run;
    _display = &display;
    _gameDataService = &gameData;
    _analytics = &analytics;
}

void SecondChanceScreen::OnAwake() {
    noThanksBtn->OnClick.Subscribe(this, &SecondChanceScreen::OnNoThanksBtnClick);
}

void SecondChanceScreen::OnShowBegin() {
    SecondChanceStart();
    const bool isEndless = _run->IsMode(GameMode::Endless);
    const std::optional<std::string> reason = FailReason(*_run);
    failReasonText->Object().SetActive(reason.has_value());
    failReasonText->SetText(reason.value_or(""));
    completePercentText->Object().SetActive(!isEndless);
    completePercentText->SetText(fmt::format("{}%", PercentReached(*_display)));
    completedText->SetText("COMPLETED");
    traveledDistanceText->Object().SetActive(isEndless);
    personalBestObj->SetActive(false);
    if (isEndless) ShowEndlessDistance();
}

void SecondChanceScreen::SecondChanceStart() {
    secondChanceCounter = secondChanceTime;
    secondChanceTimeImage->SetFillAmount(1);
    secondChanceRoot->SetActive(true);
    noThanksBtn->Object().SetActive(false);
}

void SecondChanceScreen::ShowEndlessDistance() {
    const float distance = BottleControl::Instance->TraveledDistance();
    const float record = _gameDataService->EndlessMode().EndlessModeRecord();
    traveledDistanceText->SetText(FormatDistance(distance));
    if (distance > record) return completedText->SetText("NEW RECORD!");
    personalBestObj->SetActive(true);
    personalBestText->SetText(FormatDistance(record));
}

// While its ad plays, the offer neither runs out nor takes an answer.
bool SecondChanceScreen::IsOfferOpen() const {
    return secondChanceRoot->IsActive() && !IsRewardedPlaying();
}

void SecondChanceScreen::OnFrame() {
    if (!IsOfferOpen()) return;
    secondChanceCounter -= Time::Delta();
    secondChanceTimeImage->SetFillAmount(secondChanceCounter / secondChanceTime);
    if (secondChanceCounter <= secondChanceTime - showThanksDelay) noThanksBtn->Object().SetActive(true);
    if (secondChanceCounter <= 0) EndOffer();
}

void SecondChanceScreen::EndOffer() {
    secondChanceRoot->SetActive(false);
    noThanksBtn->Object().SetActive(false);
    UIManager::ShowGameOverScreen();
}

void SecondChanceScreen::OnNoThanksBtnClick() {
    if (IsOfferOpen()) EndOffer();
}

bool SecondChanceScreen::HandleAndroidBack() {
    if (!noThanksBtn->Object().IsActive()) return false;
    OnNoThanksBtnClick();
    return true;
}

void SecondChanceScreen::OnSecondChanceClick() {
    if (IsOfferOpen()) ShowRewarded(WhileAlive([this] { ExecuteRevive(); }), "level_revive", "core_revive");
}

void SecondChanceScreen::ExecuteRevive() {
    _gameManager->RewardedReviveUsed = true;
    ++_gameManager->RewardedReviveCount;
    if (_run->IsMode(GameMode::TowerJump)) {
        _analytics->LogEvent("rewarded_revive_tower_mode");
        _gameManager->TowerJumpRevive();
    } else if (_run->IsMode(GameMode::Endless)) {
        _analytics->LogEvent("rewarded_revive_end_mode");
        if (_run->EndlessLives() == 0) _run->AddEndlessLives(1);
        _gameManager->EndlessRevive();
    } else {
        _gameManager->LevelRevive();
    }
}

}  // namespace game
