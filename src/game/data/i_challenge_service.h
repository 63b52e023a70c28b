#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

// The saved state of the challenges: ids 1 to 4 are the normal ones, 5 to 8 the hard ones. Only what says so requests a
// save. The lists are the record's own: use them at once and keep no reference.
class IChallengeService {
public:
    virtual ~IChallengeService() = default;

    // Results; 0 means none.
    virtual float GetBestTimeChallengeResult(int challengeId) const = 0;
    virtual int GetBestJumpChallengeResult(int challengeId) const = 0;
    // Records a win. True for the first one, and for one that improves a value which the type measures.
    virtual bool SetBestResultForChallenge(int challengeId, float timeResult, int jumpResult, bool isHardChallenge,
                                           ChallengeType challengeType) = 0;
    // A run has ended, won or lost.
    virtual void ChallengeFailed(int challengeId) = 0;
    virtual bool IsChallengePlayed(int challengeId) const = 0;
    virtual bool IsChallengeCompleted(int challengeId) const = 0;

    // Unlocking
    Event<int> OnNewChallengeUnlocked;
    virtual bool UnlockChallenge(int challengeId) = 0;  // saves; false when it was unlocked already
    virtual bool IsChallengeUnlocked(int challengeId) const = 0;
    virtual bool ChallengesUnlocked() const = 0;
    virtual void SetChallengesUnlocked(bool unlocked) = 0;  // saves

    // The weekly endless record, in metres, that opens a normal challenge, and with the first one the mode.
    virtual int GetNormalChallengeUnlockDistance(int challengeId) const = 0;
    int ChallengesUnlockDistance() const { return GetNormalChallengeUnlockDistance(1); }
    // The challenge whose completion opens a hard one; 0 for a normal one and for one that the table lacks.
    virtual int GetHardChallengeUnlockLevel(int challengeId) const = 0;
    virtual int GetNormalChallengeUnlockLevel(int challengeId) const = 0;

    // What the player has been told
    virtual void ChallengesShownAdd(int challengeId) = 0;
    virtual bool IsChallengeNotified(int challengeId) const = 0;
    virtual bool IsNotificationNeeded() const = 0;
    virtual void SetAllUnlockedToNotified() = 0;

    // Lives. The game changes them through LivesService.
    virtual int ChallengeHealth() const = 0;
    virtual void SetChallengeHealth(int lives) = 0;  // saves
    virtual float ChallengeHealthTimer() const = 0;  // seconds to the next life
    virtual void SetChallengeHealthTimer(float seconds) = 0;
    virtual DateTime ChallengeHealthDateTime() const = 0;  // local time of the timer's last tick
    virtual void SetChallengeHealthDateTime(DateTime time) = 0;

    virtual std::vector<int>& ChallengesShown() = 0;
    virtual std::vector<int>& RewardedChapters() = 0;
    virtual void SetRewardedChapters(std::vector<int> ids) = 0;  // saves
    virtual std::vector<int>& FailedChallenges() = 0;
    virtual void SetFailedChallenges(std::vector<int> ids) = 0;  // saves
    virtual std::vector<int>& UnlockedChallenges() = 0;
    virtual void SetUnlockedChallenges(std::vector<int> ids) = 0;  // saves
    virtual std::vector<int>& UnfinishedChallenges() = 0;          // unlocked and never won
    virtual void SetUnfinishedChallenges(std::vector<int> ids) = 0;

    // The unlock tables, an entry per challenge of the difficulty.
    virtual std::vector<int>& NormalChallengesUnlockDistance() = 0;
    virtual void SetNormalChallengesUnlockDistance(std::vector<int> metres) = 0;
    virtual std::vector<int>& HardChallengesUnlockIds() = 0;
    virtual void SetHardChallengesUnlockIds(std::vector<int> ids) = 0;  // saves
    virtual std::vector<int>& NormalChallengesUnlockLevels() = 0;
    virtual void SetNormalChallengesUnlockLevels(std::vector<int> levels) = 0;  // saves
    virtual std::vector<int>& HardChallengesUnlockDistance() = 0;
    virtual void SetHardChallengesUnlockDistance(std::vector<int> metres) = 0;

    virtual void SaveProgress() = 0;
};

}  // namespace game
