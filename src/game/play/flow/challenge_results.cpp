/*
 * Books challenge runs with the challenge service and computes the gems for a win. RecordWin keeps
 * the best result from before the win in _previous, and Gems compares it with the best stored now.
 * Gems therefore has to follow RecordWin for the same challenge, or it compares results that do
 * not belong together.
 */
#include "game/play/flow/challenge_results.h"

#include "game/data/challenge_data.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/saturate.h"
#include "game/progression/challenges/i_reward_service.h"
#include "game/progression/notifications/notification_service.h"
#include "platform/analytics_sdk.h"

namespace game {

// Only references are kept, so the four services must outlive this object.
ChallengeResults::ChallengeResults(IGameDataService& gameData, IRewardService& rewards,
                                   NotificationService& notifications, platform::IAnalyticsSdk& analytics)
    : _gameDataService(gameData), _rewardService(rewards), _notificationService(notifications), _analytics(analytics) {}

void ChallengeResults::MarkPlayed(const ChallengeData& challenge) {
    _gameDataService.ChallengeService().ChallengeFailed(challenge.challengeId);
    _notificationService.RemindOfUnfinishedChallenge();
}

bool ChallengeResults::RecordWin(const ChallengeData& challenge, ChallengeResult result) {
    IChallengeService& challenges = _gameDataService.ChallengeService();
    const int id = challenge.challengeId;
    // Has to be read before the next call, which may replace the stored best.
    _previous = Best(id);
    const bool isRecord =
        challenges.SetBestResultForChallenge(id, result.time, result.jumps, challenge.hard, challenge.type);
    _analytics.LogEvent("challenge_finish", {{"ab_group", _gameDataService.ABTesting().CombinedAB()},
                                             {"challenge_number", id},
                                             {"challenge_difficulty", challenge.hard ? "hard" : "normal"}});
    // Asked after the result is stored, so that this win can already count.
    if (challenges.UnfinishedChallenges().empty()) _notificationService.CancelUnfinishedChallengeNotification();
    return isRecord;
}

int ChallengeResults::Gems(const ChallengeData& challenge) const {
    // This is no plain flag but an optional kind of record, which selects the multiplier. Without
    // one the reward is paid once.
    const auto isRecord = IsRepeatedWinARecord(challenge.type, _previous, Best(challenge.challengeId));
    const float multiplier = isRecord ? _rewardService.GetMultiplier(*isRecord) : 1;
    // The fraction is dropped: a reward of 25 times 1.5 pays 37.
    return TruncateToInt(multiplier * static_cast<float>(_rewardService.GetChallengeReward(challenge.hard)));
}

ChallengeResult ChallengeResults::Best(int challengeId) const {
    const IChallengeService& challenges = _gameDataService.ChallengeService();
    return {challenges.GetBestTimeChallengeResult(challengeId), challenges.GetBestJumpChallengeResult(challengeId)};
}

}  // namespace game
