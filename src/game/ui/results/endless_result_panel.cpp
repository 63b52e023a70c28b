/*
 * Settles an endless run by its distance, then decides what to announce when the player taps on.
 * Settle pays gems, updates the record display and the leaderboard, and asks for challenge
 * unlocks, leaving a flag behind. TryUnlockAnything later reads that flag and returns true when an
 * announcement has taken over the flow.
 */
#include "game/ui/results/endless_result_panel.h"

#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/saturate.h"
#include "game/play/bottle/bottle_control.h"
#include "game/progression/challenges/challenges_unlock_service.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/leaderboard/leaderboard_ui.h"

namespace game {
namespace {

const Registered<EndlessResultPanel> registered;

constexpr float kMetresPerReward = 10;

}  // namespace

void EndlessResultPanel::Describe(Fields<EndlessResultPanel>& fields) {
    fields.Add("endlessTravelledDistance", &EndlessResultPanel::endlessTravelledDistance)
        .Add("personalBestObj", &EndlessResultPanel::personalBestObj)
        .Add("personalBestText", &EndlessResultPanel::personalBestText);
}

void EndlessResultPanel::Construct(const ResultServices& services, const RewardSettingsAsset& rewardSettings,
                                   ChallengesUnlockService& challengesUnlock) {
    ResultPanel::Construct(services);
    rewardSettingsAsset = &rewardSettings;
    _challengesUnlockService = &challengesUnlock;
}

// The outcome flag is ignored: each endless run is booked through ReportLevelFailed, and its
// header depends on the record alone.
RunResult EndlessResultPanel::Settle(bool) {
    const float distance = BottleControl::Instance->TraveledDistance();
    TrackStep(AchievementsType::CompleteRuns);
    GameData().EndlessMode().SetEndlessModePlayed(true);
    const int reward = PayDistanceReward(distance);
    endlessTravelledDistance->SetText(FormatDistance(distance));
    const bool isRecord = KeepRecord(distance);
    LeaderboardUI::Instance->Update5And9Position();
    UpdateStanding();
    ReportLevelFailed();
    bool unlockedHardChallenge = false;
    // The first flag is kept for TryUnlockAnything; the second is there because the call takes it,
    // and its value is dropped.
    _challengesUnlockService->TryUnlockChallenges(needToShowChallengePopup, unlockedHardChallenge);
    Save();
    return {.header = isRecord ? "NEW RECORD!" : "COMPLETED",
            .tone = isRecord ? EResultTone::Record : EResultTone::Neutral,
            .gems = reward};
}

int EndlessResultPanel::PayDistanceReward(float distance) {
    // Only full stretches of ten metres pay: 47 m gives 4.7, cut to 4, times the configured
    // reward. A run under 10 m pays nothing.
    const int reward = rewardSettingsAsset->EndlessDistanceReward * TruncateToInt(distance / kMetresPerReward);
    GameData().PlayerProgressService().AddGems(reward);
    return reward;
}

bool EndlessResultPanel::KeepRecord(float distance) {
    IEndlessMode& endless = GameData().EndlessMode();
    // A first record has nothing to beat, so with a last record of 0 the run is still headed as a
    // record but earns no BeatPersonalRecord step.
    const bool hadRecord = endless.EndlessModeLastRecord() > 0;
    const bool isRecord = endless.IsNewEndlessRecord(distance);
    if (isRecord && hadRecord) TrackStep(AchievementsType::BeatPersonalRecord);
    // The personal best is shown for comparison, so it is hidden when this run is itself the best.
    personalBestObj->SetActive(!isRecord);
    personalBestText->SetText(fmt::format("{}m", TruncateToInt(endless.EndlessModeRecord())));
    return isRecord;
}

void EndlessResultPanel::UpdateStanding() {
    LeaderboardUI::Instance->SortPlayers();
    LeaderboardUI::Instance->RemindOfStanding();
}

bool EndlessResultPanel::TryUnlockAnything() {
    // A run that has just set the record equals it, which counts.
    if (GameData().EndlessMode().IsNewEndlessRecord(BottleControl::Instance->TraveledDistance())) {
        // The tower jump goes first; when it is announced, the challenge flag is left untouched.
        if (TryAnnounceTowerJump()) return true;
        // Reading the flag also clears it, so one unlock opens the popup once.
        if (std::exchange(needToShowChallengePopup, false)) {
            UIManager::ShowScreen(EScreenType::ChallengeUnlockedUI);
            return true;
        }
        LeaderboardUI::Instance->Show();
    }
    UpdateStanding();
    // False tells the caller that nothing was announced and it should lead on itself.
    return false;
}

}  // namespace game
