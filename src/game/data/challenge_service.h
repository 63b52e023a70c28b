/*
 * Gives the game's screens and rules access to the challenge part of the saved record through
 * IChallengeService. SubService supplies Data(), Save() and RequestSave(), and is inherited
 * privately so that callers cannot reach the whole record through this class. The list getters
 * return references into the record, so an edit through one changes the saved state directly. Some
 * setters go through Save, while others only assign; after a plain assignment or an edit through a
 * reference, SaveProgress is the way to ask for a save.
 */
#pragma once

#include "game/data/game_data_dto.h"
#include "game/data/i_challenge_service.h"
#include "game/data/sub_service.h"

namespace game {

// Keeps the challenges' unlocks, results and lives in the saved record.
class ChallengeService final : public IChallengeService, private SubService {
public:
    using SubService::SubService;

    float GetBestTimeChallengeResult(int challengeId) const override;
    int GetBestJumpChallengeResult(int challengeId) const override;
    bool SetBestResultForChallenge(int challengeId, float timeResult, int jumpResult, bool isHardChallenge,
                                   ChallengeType challengeType) override;
    // Records the failure in the record without requesting a save.
    void ChallengeFailed(int challengeId) override;
    bool IsChallengePlayed(int challengeId) const override;
    bool IsChallengeCompleted(int challengeId) const override;

    bool UnlockChallenge(int challengeId) override;
    bool IsChallengeUnlocked(int challengeId) const override;
    bool ChallengesUnlocked() const override { return Data().ChallengesUnlocked; }
    // A switch for challenges as a whole; it neither reads nor changes the list of unlocked ids.
    void SetChallengesUnlocked(bool unlocked) override { Save(Data().ChallengesUnlocked, unlocked); }
    int GetNormalChallengeUnlockDistance(int challengeId) const override;
    int GetHardChallengeUnlockLevel(int challengeId) const override;
    int GetNormalChallengeUnlockLevel(int challengeId) const override;

    void ChallengesShownAdd(int challengeId) override;
    bool IsChallengeNotified(int challengeId) const override;
    bool IsNotificationNeeded() const override;
    void SetAllUnlockedToNotified() override;

    int ChallengeHealth() const override { return Data().ChallengeHealth; }
    // The number is passed on as given, so the caller keeps it within its limits.
    void SetChallengeHealth(int lives) override { Save(Data().ChallengeHealth, lives); }
    float ChallengeHealthTimer() const override { return Data().ChallengeHealthTimer; }
    // Only assigns, as does the setter of the matching date below. The two values describe one
    // countdown, so a caller that changes one should keep the other in step.
    void SetChallengeHealthTimer(float seconds) override { Data().ChallengeHealthTimer = seconds; }
    DateTime ChallengeHealthDateTime() const override { return Data().ChallengeHealthDateTime; }
    void SetChallengeHealthDateTime(DateTime time) override { Data().ChallengeHealthDateTime = time; }

    // The reference stays valid when the matching setter replaces the contents, but iterators and
    // references to elements do not.
    std::vector<int>& ChallengesShown() override { return Data().ChallengesShown; }
    std::vector<int>& RewardedChapters() override { return Data().RewardedChapters; }
    // The list is taken by value, so a caller may pass the same list that the getter returned.
    void SetRewardedChapters(std::vector<int> ids) override { Save(RewardedChapters(), ids); }
    std::vector<int>& FailedChallenges() override { return Data().FailedChallenges; }
    void SetFailedChallenges(std::vector<int> ids) override { Save(FailedChallenges(), ids); }
    // Adding an id here skips what UnlockChallenge does besides: the unfinished list, the save
    // request and the event.
    std::vector<int>& UnlockedChallenges() override { return Data().UnlockedChallenges; }
    void SetUnlockedChallenges(std::vector<int> ids) override { Save(UnlockedChallenges(), ids); }
    std::vector<int>& UnfinishedChallenges() override { return Data().UnfinishedChallenges; }
    void SetUnfinishedChallenges(std::vector<int> ids) override { UnfinishedChallenges() = ids; }

    // The position is the key: index 0 belongs to id 1. Removing an entry from the middle shifts
    // every later challenge to another distance, and a shorter list leaves the last ids with the
    // fallback.
    std::vector<int>& NormalChallengesUnlockDistance() override { return Data().NormalChallengesUnlockDistance; }
    void SetNormalChallengesUnlockDistance(std::vector<int> metres) override {
        NormalChallengesUnlockDistance() = metres;
    }
    // GetHardChallengeUnlockLevel returns these values by position, with index 0 for id 5.
    std::vector<int>& HardChallengesUnlockIds() override { return Data().HardChallengesUnlockIds; }
    void SetHardChallengesUnlockIds(std::vector<int> ids) override { Save(HardChallengesUnlockIds(), ids); }
    std::vector<int>& NormalChallengesUnlockLevels() override { return Data().NormalChallengesUnlockLevels; }
    void SetNormalChallengesUnlockLevels(std::vector<int> levels) override {
        Save(NormalChallengesUnlockLevels(), levels);
    }
    std::vector<int>& HardChallengesUnlockDistance() override { return Data().HardChallengesUnlockDistance; }
    void SetHardChallengesUnlockDistance(std::vector<int> metres) override { HardChallengesUnlockDistance() = metres; }

    void SaveProgress() override { RequestSave(); }
};

}  // namespace game
