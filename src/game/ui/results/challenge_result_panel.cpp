/*
 * Books a finished challenge run and fills the challenge part of the result screen. Settle first
 * hides the record and failure widgets, then takes the win or the loss branch, which reveals just
 * what applies, and saves once at the end so that tasks, achievement steps and the failure report
 * are covered together. The returned RunResult carries what the screen around the panel shows.
 */
#include "game/ui/results/challenge_result_panel.h"

#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/results/loss_report.h"

namespace game {
namespace {

const Registered<ChallengeResultPanel> registered;

constexpr int kChallengesPerDifficulty = 4;  // the normal ones have the first ids, from 1

}  // namespace

void ChallengeResultPanel::Describe(Fields<ChallengeResultPanel>& fields) {
    fields.Add("timeRecord", &ChallengeResultPanel::timeRecord)
        .Add("jumpRecord", &ChallengeResultPanel::jumpRecord)
        .Add("newRecordTimeText", &ChallengeResultPanel::newRecordTimeText)
        .Add("newRecordJumpText", &ChallengeResultPanel::newRecordJumpText)
        .Add("failReasonText", &ChallengeResultPanel::failReasonText);
}

RunResult ChallengeResultPanel::Settle(bool won) {
    timeRecord->SetActive(false);
    jumpRecord->SetActive(false);
    failReasonText->Object().SetActive(false);
    const RunResult result = won ? HandleChallengeWin() : HandleChallengeLose();
    Save();
    return result;
}

RunResult ChallengeResultPanel::HandleChallengeWin() {
    CountTask(ETaskType::completeChallenge);
    TrackStep(AchievementsType::CompleteAnyChallenge);
    // Mastery needs the difficulty, so it is skipped when there is no current challenge data.
    if (const auto& challenge = Manager().CurrentChallengeData()) TrackMastery(challenge->hard);
    UpdateChallengeTaskProgress();
    if (Run().NewRecord) ShowChallengeNewRecord();
    return {.header = Run().NewRecord ? "NEW RECORD!" : "CHALLENGE COMPLETED!",
            .tone = EResultTone::Won,
            .gems = Manager().GemsReward()};
}

RunResult ChallengeResultPanel::HandleChallengeLose() {
    // Without a reason the text stays hidden, as Settle left it.
    if (const auto reason = FailReason(Run())) {
        failReasonText->Object().SetActive(true);
        failReasonText->SetText(*reason);
    }
    ReportLevelFailed();
    return {.header = "CHALLENGE FAILED"};
}

void ChallengeResultPanel::TrackMastery(bool hard) {
    using enum AchievementsType;
    // The count comes from the stored best results, so the run just won is included only if its
    // result was stored before Settle. With 2 finished the first achievement steps; with 4 both
    // conditions hold and both step.
    const int finished = ChallengesFinishedCount(hard);
    if (finished >= kChallengesPerDifficulty / 2) TrackStep(hard ? ToughEnough : GettingThrough);
    if (finished >= kChallengesPerDifficulty) TrackStep(hard ? HardMastery : NormalMastery);
}

int ChallengeResultPanel::ChallengesFinishedCount(bool hard) const {
    const IChallengeService& challenges = GameData().ChallengeService();
    // Normal challenges cover ids 1 to 4, hard ones 5 to 8.
    const int firstId = hard ? kChallengesPerDifficulty + 1 : 1;
    // A challenge with both a jump and a time result still counts once, and a best result of 0
    // means not finished.
    int count = 0;
    for (int id = firstId; id < firstId + kChallengesPerDifficulty; ++id)
        if (challenges.GetBestJumpChallengeResult(id) > 0 || challenges.GetBestTimeChallengeResult(id) > 0) ++count;
    Log::Info("<color=yellow> {} ChallengesFinished Count '{}' was Found. </color>", hard ? "Hard" : "Normal", count);
    return count;
}

void ChallengeResultPanel::UpdateChallengeTaskProgress() {
    // A challenge type other than these two adds nothing here; the general count was made in
    // HandleChallengeWin.
    if (Run().ChallengeType == ChallengeType::Time) CountTask(ETaskType::completeTimeChallenge);
    if (Run().ChallengeType == ChallengeType::Jumps) CountTask(ETaskType::completeJumpChallenge);
}

void ChallengeResultPanel::ShowChallengeNewRecord() {
    const RunContext& run = Run();
    const IChallengeService& challenges = GameData().ChallengeService();
    // Each limit decides on its own whether its row shows, while both texts are filled either way.
    timeRecord->SetActive(LimitsTime(run.ChallengeType));
    newRecordTimeText->SetText(FormatChallengeTime(challenges.GetBestTimeChallengeResult(run.ChallengeId)));
    jumpRecord->SetActive(LimitsJumps(run.ChallengeType));
    newRecordJumpText->SetText(
        fmt::format("{}/{}", challenges.GetBestJumpChallengeResult(run.ChallengeId), run.ChallengeJumps));
}

void ChallengeResultPanel::ContinueAfterUnlock(bool won) {
    // The list of challenges is requested last, once the continuation shared with endless mode has
    // run.
    ContinueEndlessAfterUnlock(won);
    UIManager::ShowScreen(EScreenType::ChallengesScreen);
}

}  // namespace game
