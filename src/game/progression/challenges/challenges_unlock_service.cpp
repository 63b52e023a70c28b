/*
 * Goes through both lists of challenges and unlocks what the player has earned: normal ones by the
 * endless record, hard ones by the win of another challenge. Both lists share one loop,
 * UnlockEarned, and differ only in the test passed to it. The state is kept by the challenge
 * service, so the call can be repeated at any time.
 */
#include "game/progression/challenges/challenges_unlock_service.h"

#include "game/data/i_challenge_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_static_data_service.h"
#include "game/progression/challenges/challenges_static_data.h"
#include "game/progression/notifications/notification_service.h"

namespace game {

ChallengesUnlockService::ChallengesUnlockService(IStaticDataService& staticDataService,
                                                 IGameDataService& gameDataService,
                                                 NotificationService& notificationService)
    : _staticDataService(staticDataService),
      _gameDataService(gameDataService),
      _notificationService(notificationService) {}

bool ChallengesUnlockService::TryUnlockChallenges() {
    bool normal = false;
    bool hard = false;
    return TryUnlockChallenges(normal, hard);
}

bool ChallengesUnlockService::TryUnlockChallenges(bool& hasUnlockedNormalChallenge, bool& hasUnlockedHardChallenge) {
    IChallengeService& challenges = _gameDataService.ChallengeService();
    const float record = _gameDataService.EndlessMode().EndlessModeRecord();
    const auto isReached = [&](int id) {
        // Reaching the distance exactly is enough: a record of 100 opens a challenge set at 100.
        return record >= static_cast<float>(challenges.GetNormalChallengeUnlockDistance(id));
    };
    const auto isOpenedByAWin = [&](int id) {
        const int opener = challenges.GetHardChallengeUnlockLevel(id);
        // An opener of 0 means that no win opens this challenge, so it is not unlocked here.
        return opener != 0 && challenges.IsChallengeCompleted(opener);
    };

    const ChallengesStaticData* lists = _staticDataService.ChallengesStaticData();
    // Both results are overwritten in every call, and are false when there are no lists.
    hasUnlockedNormalChallenge = lists && UnlockEarned(lists->NormalChallengesList(), isReached);
    hasUnlockedHardChallenge = lists && UnlockEarned(lists->HardChallengesList(), isOpenedByAWin);

    // Also when an ad, and not this service, unlocked the first one.
    if (!challenges.ChallengesUnlocked() && !challenges.UnlockedChallenges().empty())
        challenges.SetChallengesUnlocked(true);
    return hasUnlockedNormalChallenge || hasUnlockedHardChallenge;
}

bool ChallengesUnlockService::UnlockEarned(const ChallengesDataList& list, const std::function<bool(int)>& isEarned) {
    bool hasUnlocked = false;
    for (const ChallengeChapterData& chapter : list.challengeChapterDatas) {
        for (const ChallengeData& challenge : chapter.challenges) {
            const int id = challenge.challengeId;
            // UnlockChallenge is asked only for earned ones, and its false answer keeps a
            // challenge from being counted or reminded of again.
            if (!isEarned(id) || !_gameDataService.ChallengeService().UnlockChallenge(id)) continue;
            _notificationService.RemindOfUnfinishedChallenge();
            hasUnlocked = true;
        }
    }
    // The loop does not stop at the first success, so one long run can open several challenges at
    // once.
    return hasUnlocked;
}

}  // namespace game
