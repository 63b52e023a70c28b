#include "game/save/save_sync_resolver.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/data/game_data_dto.h"
#include "game/data/i_platform_services.h"
#include "game/save/i_overlay_service.h"

namespace game {
namespace {

using enum ESaveSyncDecision;

// The week's record starts again from nothing every week, so a copy that has seen the reset would look behind an
// older one; the best of all time only grows. What is not a number stays so, and compares as nothing.
float BestEndlessRecord(const GameDataDto& copy) {
    const float week = copy.EndlessModeRecord;
    const float ever = copy.EndlessModeRecordEver;
    return std::isnan(week) || std::isnan(ever) ? NAN : std::max(week, ever);
}

// The measures by which one copy can be ahead of another. A chapter's prize is one too: without it, a copy that is
// ahead only in prizes would give them up to one that is ahead in anything else, without the player being asked.
// Skins count by name, so that two copies each with a skin that the other lacks are each ahead.
class ProgressSnapshot {
public:
    // Gems are left out (as 0 on both sides) unless `countGems`.
    ProgressSnapshot(const GameDataDto& copy, bool countGems)
        : _currentLevel(copy.CurrentLevel),
          _endlessRecord(BestEndlessRecord(copy)),
          _week(copy.TargetWeeklyLeaderboardTime),
          _weekRecord(copy.EndlessModeRecord),
          _unlockedChallenges(copy.UnlockedChallenges.size()),
          _classicLevels(copy.GetCompletedClassicLevelsCount()),
          _towerJumpLevels(copy.GetCompletedTowerJumpLevelsCount()),
          _unlockedBottles(copy.GetUnlockedBottles()),
          _rewardedChapters(copy.RewardedChapters.size()),
          _gems(countGems ? copy.Gems : 0) {}

    bool DominatesOrEquals(const ProgressSnapshot& other) const {
        return _currentLevel >= other._currentLevel && _endlessRecord >= other._endlessRecord &&
               WeekRecordAtLeast(other) && _unlockedChallenges >= other._unlockedChallenges &&
               _classicLevels >= other._classicLevels && _towerJumpLevels >= other._towerJumpLevels &&
               std::ranges::includes(_unlockedBottles, other._unlockedBottles) &&
               _rewardedChapters >= other._rewardedChapters && _gems >= other._gems;
    }

private:
    // The board ranks the week's record, so a copy behind in it loses something even when its best ever is higher.
    // A copy of an earlier week holds nothing of a later week's record, which would go with it; the later copy lacks
    // the earlier week's record too, but that week is over.
    bool WeekRecordAtLeast(const ProgressSnapshot& other) const {
        if (_week == other._week) return _weekRecord >= other._weekRecord;
        return _week > other._week || !(other._weekRecord > 0);
    }

    int _currentLevel;
    float _endlessRecord;
    engine::DateTime _week;  // the reset that ends the week of `_weekRecord`
    float _weekRecord;
    size_t _unlockedChallenges;
    int _classicLevels;
    int _towerJumpLevels;
    std::set<EBottleType> _unlockedBottles;
    size_t _rewardedChapters;
    int _gems;
};

ESaveSyncDecision CompareProgress(const GameDataDto& cloud, const GameDataDto& local, bool countGems) {
    const ProgressSnapshot cloudProgress(cloud, countGems);
    const ProgressSnapshot localProgress(local, countGems);
    const bool localAhead = localProgress.DominatesOrEquals(cloudProgress);
    const bool cloudAhead = cloudProgress.DominatesOrEquals(localProgress);
    if (localAhead && cloudAhead) return cloud.Metadata.SaveVersion > local.Metadata.SaveVersion ? UseCloud : UseLocal;
    if (localAhead) return UseLocal;
    return cloudAhead ? UseCloud : Conflict;
}

SaveDataSummary Summarize(const GameDataDto& copy) {
    return {.Playtime = copy.Metadata.Playtime,
            .Record = copy.EndlessModeRecord,
            .Gems = copy.Gems,
            .Levels = copy.GetCompletedClassicLevelsCount(),
            .Skins = copy.GetUnlockedBottlesCount(),
            .CurrentBottle = copy.CurrentBottle};
}

}  // namespace

ESaveSyncDecision SaveSyncResolver::Evaluate(const GameDataDto& cloud, const GameDataDto& local) {
    if (cloud.Metadata.OwnerId != local.Metadata.OwnerId) return Conflict;

    const int base = local.Metadata.BaseVersion;
    const bool localMovedOn = local.Metadata.SaveVersion != base;
    const bool cloudMovedOn = CloudMovedOn(cloud.Metadata, local.Metadata);
    // Never synchronised: only progress tells which copy went further.
    if (base < 1) return CompareProgress(cloud, local, false);
    // Both changed since they last agreed, so gems earned on either are missing from the other.
    if (localMovedOn && cloudMovedOn) return CompareProgress(cloud, local, true);
    if (cloudMovedOn) return UseCloud;
    return localMovedOn ? UseLocal : Synchronized;
}

bool SaveSyncResolver::CloudMovedOn(const SaveMetadata& cloud, const SaveMetadata& local) {
    // Synchronised before copies had identities: only the version is left to go by.
    if (local.BaseId.empty()) return cloud.SaveVersion != local.BaseVersion;
    return cloud.SaveId != local.BaseId;
}

void SaveSyncResolver::ResolveConflict(const GameDataDto& cloud, const GameDataDto& local,
                                       std::function<void(ESaveConflictResolution)> onChosen) {
    _overlays.ShowSaveConflictOverlay(_auth.GetUserDisplayName(), Summarize(cloud), Summarize(local),
                                      std::move(onChosen));
}

}  // namespace game
