/*
 * Shows one challenge and handles its start, restart and unlock buttons. Services come in through
 * Construct, then SetParameters stores the data and the owning screen and fills the texts. Each
 * refresh runs from the best result to the unlocked state and then to the visibility of the
 * buttons, since each later step reads what the earlier ones set. Starting is passed on to the
 * screen, while unlocking waits for a rewarded ad.
 */
#include "game/ui/challenges/challenge.h"

#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/lists.h"
#include "game/progression/challenges/i_reward_service.h"
#include "game/progression/notifications/notification_service.h"
#include "game/ui/challenges/challenges_screen.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/rewarded_ads.h"
#include "platform/analytics_sdk.h"

namespace game {
namespace {

const Registered<Challenge> registered;

// Ids up to 4 are treated as normal challenges and 5 to 8 as hard ones, so id 6 is the second hard
// challenge.
constexpr int kLastNormalId = 4;
constexpr int kLastHardId = 8;

// `hardNumber` names the required challenge when that is a hard one.
std::string CompletionCondition(int requiredId, int hardNumber) {
    if (requiredId <= kLastNormalId) return fmt::format("Complete normal {}", requiredId);
    return fmt::format("Complete hard {}", hardNumber);
}

// A time or jump count of zero or less means that there is no such record. With neither the result
// is empty, which UpdateBestResult takes as a challenge without a best result.
std::optional<std::string> BestResultText(float time, int jumps) {
    if (time > 0 && jumps > 0) return fmt::format("BEST: {}/{}", FormatChallengeTime(time), jumps);
    if (time > 0) return "BEST: " + FormatChallengeTime(time);
    if (jumps > 0) return fmt::format("BEST JUMPS: {}", jumps);
    return std::nullopt;
}

}  // namespace

void Challenge::Describe(Fields<Challenge>& fields) {
    fields.Add("challengeIndexText", &Challenge::challengeIndexText)
        .Add("bestResultText", &Challenge::bestResultText)
        .Add("challengeRewardText", &Challenge::challengeRewardText)
        .Add("reachLevelText", &Challenge::reachLevelText)
        .Add("startBtn", &Challenge::startBtn)
        .Add("restartBtn", &Challenge::restartBtn)
        .Add("unlockNowBtn", &Challenge::unlockNowBtn)
        .Add("failImage", &Challenge::failImage)
        .Add("lockImage", &Challenge::lockImage)
        .Add("defaultStartBtnColor", &Challenge::defaultStartBtnColor)
        .Add("defaultRestartBtnColor", &Challenge::defaultRestartBtnColor)
        .Add("nonInteractableBtnColor", &Challenge::nonInteractableBtnColor);
}

// Must run before SetParameters, which already uses the challenge and reward services. The
// pointers are borrowed, so the services have to outlive this component.
void Challenge::Construct(IRewardService& rewards, IGameDataService& gameData, NotificationService& notifications,
                          platform::IAnalyticsSdk& analytics) {
    _rewardService = &rewards;
    _challenges = &gameData.ChallengeService();
    _notificationService = &notifications;
    _analytics = &analytics;
}

void Challenge::OnCreate() {
    // Start and restart share one handler; ShowButtonState shows just one of the two at a time.
    startBtn->OnClick.Subscribe(this, &Challenge::OnStartBtnClicked);
    restartBtn->OnClick.Subscribe(this, &Challenge::OnStartBtnClicked);
    unlockNowBtn->OnClick.Subscribe(this, &Challenge::OnUnlockNowBtnClicked);
}

void Challenge::SetParameters(const ChallengeData& data, ChallengesScreen& screen) {
    // The data and the screen are stored before anything else, because Id() reads the data and the
    // refresh below may report a new unlock to the screen.
    challengeData = data;
    challengesUI = screen;
    screen.AddChallenge(*this, data.hard);
    SetTextParameters();
    UpdateBestResult();
}

void Challenge::SetNumber(int number) {
    challengeNumber = number;
    challengeIndexText->SetText(fmt::format("CHALLENGE #{}", number));
}

void Challenge::SetTextParameters() {
    if (!challengeData.hard)
        return reachLevelText->SetText(fmt::format("Reach {}m", _challenges->GetNormalChallengeUnlockDistance(Id())));
    const int requiredId = _challenges->GetHardChallengeUnlockLevel(Id());
    // Works out the hard number from the id alone: 6 gives 6 - 4 = 2, hence "Complete hard 2". For
    // a normal requirement the number passed is 0 or less, but CompletionCondition does not use it
    // then.
    reachLevelText->SetText(
        CompletionCondition(requiredId, requiredId <= kLastHardId ? requiredId - kLastNormalId : 0));
}

void Challenge::SetText() {
    if (!challengeData.hard) return SetTextParameters();
    const int requiredId = _challenges->GetHardChallengeUnlockLevel(Id());
    Log::Info("[Challenge::SetText] Challenge {} is unlocked by challenge {}", Id(), requiredId);
    // Asks the screen for the place in its hard list, so SetParameters must have set the screen
    // first.
    reachLevelText->SetText(CompletionCondition(requiredId, challengesUI->HardChallengeNumber(requiredId)));
}

void Challenge::UpdateIsUnlocked() {
    isUnlocked = _challenges->IsChallengeUnlocked(Id());
    reachLevelText->Object().SetActive(!isUnlocked);
    unlockNowBtn->Object().SetActive(!isUnlocked);
    lockImage->SetActive(!isUnlocked);
    // Announces the challenge only while it is unlocked but neither notified nor played. The
    // argument is true for a normal challenge and false for a hard one.
    if (isUnlocked && !_challenges->IsChallengeNotified(Id()) && !_challenges->IsChallengePlayed(Id()))
        challengesUI->NewChallengeUnlocked(!challengeData.hard);
}

void Challenge::UpdateBestResult() {
    const std::optional<std::string> best =
        BestResultText(_challenges->GetBestTimeChallengeResult(Id()), _challenges->GetBestJumpChallengeResult(Id()));
    if (best) {
        bestResultText->SetText(*best);
        // Nothing in this class sets this back to false, so once a result has been seen the
        // challenge keeps counting as completed.
        hasBestResult = true;
    } else {
        challengeRewardText->SetText(std::to_string(_rewardService->GetChallengeReward(challengeData.hard)));
    }
    // Has to come before ShowButtonState, which reads isUnlocked. UpdateIsUnlocked called on its
    // own leaves the reward and result labels as they were.
    UpdateIsUnlocked();
    ShowButtonState();
}

void Challenge::ShowButtonState() {
    startBtn->Object().SetActive(!hasBestResult);
    restartBtn->Object().SetActive(hasBestResult);
    challengeRewardText->Object().SetActive(isUnlocked && !hasBestResult);
    bestResultText->Object().SetActive(isUnlocked && hasBestResult);
    // A recorded best result hides the failure mark even if the id is still among the failed
    // challenges.
    failImage->SetActive(!hasBestResult && Contains(_challenges->FailedChallenges(), Id()));
}

void Challenge::UpdateInteractForButtons(bool hasLives) {
    // Uses isUnlocked as the last UpdateIsUnlocked left it, so that refresh has to come first when
    // both are due.
    const bool canStart = hasLives && isUnlocked;
    startBtn->SetInteractable(canStart);
    restartBtn->SetInteractable(canStart);
    startBtn->TargetGraphic()->SetColor(canStart ? defaultStartBtnColor : nonInteractableBtnColor);
    restartBtn->TargetGraphic()->SetColor(canStart ? defaultRestartBtnColor : nonInteractableBtnColor);
}

void Challenge::SetUnlockNowAvailable(bool available) {
    unlockNowBtn->SetInteractable(available);
}

void Challenge::OnStartBtnClicked() {
    challengesUI->TryStartLevel(challengeData, challengeNumber);
}

void Challenge::OnUnlockNowBtnClicked() {
    // The unlock happens in the callback handed to ShowRewarded and not on the click itself.
    ShowRewarded(WhileAlive([this] { UnlockNow(); }), "challenge_unlock", "chall_unlock");
}

void Challenge::UnlockNow() {
    // Comes before UpdateBestResult, which asks the service again whether the challenge is
    // unlocked and then hides the lock and the unlock button.
    _challenges->UnlockChallenge(Id());
    _notificationService->RemindOfUnfinishedChallenge();
    UpdateBestResult();
    _analytics->LogEvent("rewarded_challenge_unlock");
}

}  // namespace game
