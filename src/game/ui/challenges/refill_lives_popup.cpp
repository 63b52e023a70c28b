/*
 * Shows the challenge lives with a countdown and trades a watched ad for one life. Show starts the
 * entrance and fills in texts and button, and OnFrame keeps them current while the popup is
 * visible. A click leads through ShowRewarded to GrantLife, which changes the services but no
 * widget; the new count appears with the next frame update.
 */
#include "game/ui/challenges/refill_lives_popup.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/ui/challenges/lives_text.h"
#include "game/ui/framework/rewarded_ads.h"
#include "platform/analytics_sdk.h"

namespace game {
namespace {

const Registered<RefillLivesPopup> registered;

constexpr float kShowSeconds = 0.35f;
constexpr float kBackgroundAlpha = 0.65f;
constexpr float kFadedHeartAlpha = 0.28f;
constexpr float kRefreshSeconds = 0.1f;

}  // namespace

void RefillLivesPopup::Describe(Fields<RefillLivesPopup>& fields) {
    fields.Base<BasePopup>()
        .Add("refillLivesBackgroundImage", &RefillLivesPopup::refillLivesBackgroundImage)
        .Add("refillLivesMainBackground", &RefillLivesPopup::refillLivesMainBackground)
        .Add("refillLivesAdBtn", &RefillLivesPopup::refillLivesAdBtn)
        .Add("refillLivesBackBtn", &RefillLivesPopup::refillLivesBackBtn)
        .Add("heartImage", &RefillLivesPopup::heartImage)
        .Add("buttonHeartImage", &RefillLivesPopup::buttonHeartImage)
        .Add("healthTimerText", &RefillLivesPopup::healthTimerText)
        .Add("refillLivesTimer", &RefillLivesPopup::refillLivesTimer)
        .Add("healthCountText", &RefillLivesPopup::healthCountText);
}

void RefillLivesPopup::Construct(IGameDataService& gameData, LivesService& lives, platform::IAnalyticsSdk& analytics) {
    _gameDataService = &gameData;
    _livesService = &lives;
    _analytics = &analytics;
}

void RefillLivesPopup::OnCreate() {
    BasePopup::OnCreate();
    refillLivesAdBtn->OnClick.Subscribe(this, &RefillLivesPopup::OnRefillClicked);
    refillLivesBackBtn->OnClick.Subscribe(this, &RefillLivesPopup::Hide);
}

void RefillLivesPopup::Show() {
    BasePopup::Show();
    AnimateIn();
    UpdateTexts();
    UpdateAdButton();
}

void RefillLivesPopup::AnimateIn() {
    // Reopening during the entrance would leave older tweens working on the same widgets, so they
    // are stopped before alpha and scale go back to their starting values.
    KillTweens(this);
    refillLivesBackgroundImage->SetAlpha(0);
    refillLivesMainBackground->SetLocalScale(Vec3(0));
    TweenAlpha(this, Ref<Graphic>(refillLivesBackgroundImage), kBackgroundAlpha, kShowSeconds);
    TweenScale(this, refillLivesMainBackground, 1.0f, kShowSeconds);
}

void RefillLivesPopup::OnFrame() {
    if (!IsVisible()) return;
    // The texts follow the countdown on every visible frame, while the ad button is checked only
    // about ten times a second.
    UpdateTexts();
    _timer += Time::Delta();
    if (_timer < kRefreshSeconds) return;
    _timer = 0;
    UpdateAdButton();
}

// Has three cases: full, counting down, and not full with no time left on the timer. In the last
// one both timer labels keep their previous text, while the heart and the count are still updated.
void RefillLivesPopup::UpdateTexts() {
    const IChallengeService& challenges = _gameDataService->ChallengeService();
    if (IsFull()) {
        healthTimerText->SetText(kLivesFullText);
        refillLivesTimer->SetText(kLivesFullText);
    } else if (challenges.ChallengeHealthTimer() > 0) {
        const std::string time = FormatLivesTimer(_livesService->HealthTimer());
        healthTimerText->SetText(time);
        // With 4 minutes 12 seconds to go, the first label reads 04:12 and this one +1 in 04:12.
        refillLivesTimer->SetText("+1 in " + time);
    }
    heartImage->SetAlpha(IsFull() ? kFadedHeartAlpha : 1);
    healthCountText->SetText(FormatLives(challenges.ChallengeHealth()));
}

// Needs both a loaded ad and room for another life, so a full count disables the button even when
// an ad is ready.
void RefillLivesPopup::UpdateAdButton() {
    const bool available = IsRewardedLoaded() && !IsFull();
    refillLivesAdBtn->SetInteractable(available);
    buttonHeartImage->SetAlpha(available ? 1 : kFadedHeartAlpha);
}

void RefillLivesPopup::OnRefillClicked() {
    // The callback captures this and may run well after the click has returned, hence the
    // WhileAlive wrapper.
    ShowRewarded(WhileAlive([this] { GrantLife(); }), "challenge_get_health", "chall_life");
}

// Runs once per rewarded ad: one life, one step of the daily task and one event.
void RefillLivesPopup::GrantLife() {
    _livesService->HealthCount(1);
    _gameDataService->TaskProgressService().UpdateDailyTaskProgression(ETaskType::refillChallengeLives, 1);
    _analytics->LogEvent("rewarded_life_challenge");
}

bool RefillLivesPopup::IsFull() const {
    // At or above the maximum counts as full, the same rule the challenge screen uses for its own
    // timer text.
    return _gameDataService->ChallengeService().ChallengeHealth() >= LivesService::kMaxLives;
}

}  // namespace game
