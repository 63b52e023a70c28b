/*
 * Answers questions about challenges, and changes their state, straight on the saved record that
 * Data() returns, so the service keeps no state of its own here. An unlock puts an id in the
 * unlocked and unfinished lists; a completion takes it out of the unfinished list and leaves a
 * time and a jump count in the two result maps. Whether a challenge is completed is read from the
 * keys of those maps, so an entry there means more than its number. The unlock conditions come
 * from lists in the record that are indexed by challenge id through TableEntry.
 */
#include "game/data/challenge_service.h"

#include <algorithm>

#include "engine/core/names.h"
#include "game/data/lists.h"

namespace game {
namespace {

constexpr int kFirstNormalId = 1;
// Hard ids follow the normal ones: the default normal tables have four entries, for ids 1 to 4, so
// 5 is the first hard id.
constexpr int kFirstHardId = 5;
constexpr int kFallbackUnlockDistance = 50;
// A level high enough that an id without a table entry stays locked in practice.
constexpr int kFallbackUnlockLevel = 99999;

// The lower bound is tested first, so the index is never negative, and std::ssize keeps the
// comparison signed. An id below firstId or past the end of the table gives the fallback, as does
// an empty table.
int TableEntry(const std::vector<int>& table, int firstId, int id, int fallback) {
    return id >= firstId && id - firstId < std::ssize(table) ? table[id - firstId] : fallback;
}

// The first result is always stored; a later one only where the challenge measures it. Lower is better, but 0 is none.
template <class T>
bool KeepBest(std::map<int, T>& results, int challengeId, T result, bool isMeasured) {
    // try_emplace leaves an existing entry alone, so entry->second is still the old best in the
    // comparison below. With 12 stored, a measured 10 replaces it and returns true, while 14
    // returns false.
    const auto [entry, isFirst] = results.try_emplace(challengeId, result);
    const bool isBetter = isMeasured && (result < entry->second || entry->second == 0);
    if (isBetter) entry->second = result;
    return isFirst || isBetter;
}

}  // namespace

// A lookup must not insert the id, because IsChallengeCompleted takes the mere presence of a key
// as completion.
float ChallengeService::GetBestTimeChallengeResult(int challengeId) const {
    return ValueOrDefault(Data().ChallengeTimeBestResults, challengeId);
}

int ChallengeService::GetBestJumpChallengeResult(int challengeId) const {
    return ValueOrDefault(Data().ChallengeJumpBestResults, challengeId);
}

// Returns true for a first completion or a better measured result. For a Jumps challenge, a first
// run of 30 seconds and 12 jumps stores both numbers and returns true; a later run of 25 seconds
// and 14 jumps changes neither, since time is not measured and 14 is not lower than 12.
bool ChallengeService::SetBestResultForChallenge(int challengeId, float timeResult, int jumpResult, bool,
                                                 ChallengeType challengeType) {
    using enum ChallengeType;
    GameDataDto& record = Data();
    std::erase(record.UnfinishedChallenges, challengeId);
    // This has to come before KeepBest, which adds the key; here the key is present only when the
    // challenge was completed before.
    if (record.ChallengeTimeBestResults.contains(challengeId)) Log::Info("Challenge type: {}", EnumName(challengeType));

    const bool measuresTime = challengeType == Time || challengeType == TimeAndJumps;
    const bool measuresJumps = challengeType == Jumps || challengeType == TimeAndJumps;
    // Both calls are made before the results are combined. Inside the || expression a time record
    // would skip the second call, and the jump count would not be stored.
    const bool isTimeRecord = KeepBest(record.ChallengeTimeBestResults, challengeId, timeResult, measuresTime);
    const bool isJumpRecord = KeepBest(record.ChallengeJumpBestResults, challengeId, jumpResult, measuresJumps);
    return isTimeRecord || isJumpRecord;
}

void ChallengeService::ChallengeFailed(int challengeId) {
    AddOnce(Data().FailedChallenges, challengeId);
}

// A failed id is not taken off its list by a later completion, so the two conditions can hold
// together.
bool ChallengeService::IsChallengePlayed(int challengeId) const {
    return IsChallengeCompleted(challengeId) || Contains(Data().FailedChallenges, challengeId);
}

bool ChallengeService::IsChallengeCompleted(int challengeId) const {
    return Data().ChallengeTimeBestResults.contains(challengeId) ||
           Data().ChallengeJumpBestResults.contains(challengeId);
}

// Returns false for an id that is already unlocked, and then neither saves nor raises the event.
// The event comes last, so a listener that asks this service already finds the challenge unlocked.
bool ChallengeService::UnlockChallenge(int challengeId) {
    if (!AddOnce(Data().UnlockedChallenges, challengeId)) return false;
    AddOnce(Data().UnfinishedChallenges, challengeId);
    RequestSave();
    OnNewChallengeUnlocked.RaiseGuarded(challengeId);
    return true;
}

bool ChallengeService::IsChallengeUnlocked(int challengeId) const {
    return Contains(Data().UnlockedChallenges, challengeId);
}

// With the default table, id 3 reads index 2 and gives 200; id 5 is past the four entries and
// gives 50.
int ChallengeService::GetNormalChallengeUnlockDistance(int challengeId) const {
    return TableEntry(Data().NormalChallengesUnlockDistance, kFirstNormalId, challengeId, kFallbackUnlockDistance);
}

// With the default table, id 5 gives 2 and id 8 gives 7; a normal id, or one past the table, gives
// 0.
int ChallengeService::GetHardChallengeUnlockLevel(int challengeId) const {
    return TableEntry(Data().HardChallengesUnlockIds, kFirstHardId, challengeId, 0);
}

int ChallengeService::GetNormalChallengeUnlockLevel(int challengeId) const {
    return TableEntry(Data().NormalChallengesUnlockLevels, kFirstNormalId, challengeId, kFallbackUnlockLevel);
}

void ChallengeService::ChallengesShownAdd(int challengeId) {
    AddOnce(Data().ChallengesShown, challengeId);
}

bool ChallengeService::IsChallengeNotified(int challengeId) const {
    return Contains(Data().NotifiedChallenges, challengeId);
}

// False when nothing is unlocked. One unlocked id missing from the notified list is enough to make
// it true.
bool ChallengeService::IsNotificationNeeded() const {
    return std::ranges::any_of(Data().UnlockedChallenges, [this](int id) { return !IsChallengeNotified(id); });
}

// Afterwards IsNotificationNeeded is false until another challenge is unlocked. The loop walks one
// list and adds to another, so its iterators stay valid.
void ChallengeService::SetAllUnlockedToNotified() {
    for (const int id : Data().UnlockedChallenges) AddOnce(Data().NotifiedChallenges, id);
}

}  // namespace game
