/*
 * Repairs a freshly loaded record and decides which upgrade steps its version calls for. Normalize
 * edits the record in place, filling gaps and merging duplicates; running it again on its own
 * result changes nothing. Between only compares versions and leaves the upgrade work to its
 * caller.
 */
#include "game/data/record_normalization.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/names.h"
#include "engine/core/version.h"
#include "game/data/game_data_dto.h"
#include "game/data/i_leaderboard_service.h"
#include "game/data/text.h"

namespace game {
namespace {

// Merges repeated entries in the player's favour: one locked with 3 ads and one unlocked with 1
// become unlocked with 3. The result follows the order of EnumValues and drops types not listed
// there.
std::vector<BottleStateData> OnePerSkin(const std::vector<BottleStateData>& stored) {
    std::map<EBottleType, BottleStateData> merged;
    for (const BottleStateData& state : stored) {
        BottleStateData& best = merged[state.bottleType];
        best.isUnlocked = best.isUnlocked || state.isUnlocked;
        best.adsShowed = std::max(best.adsShowed, state.adsShowed);
    }
    merged[EBottleType::BottleDefault].isUnlocked = true;

    std::vector<BottleStateData> states;
    for (const EBottleType type : EnumValues<EBottleType>())
        states.push_back({type, merged[type].isUnlocked, merged[type].adsShowed});
    return states;
}

void DropBlanksAndRepeats(std::vector<std::string>& names) {
    std::set<std::string> seen;
    // The first occurrence stays. `seen` holds its own copies because erasing moves the texts
    // around.
    std::erase_if(names, [&seen](const std::string& name) { return IsBlank(name) || !seen.insert(name).second; });
}

}  // namespace

VersionUpgrade VersionUpgrade::Between(std::string_view recordVersion, std::string_view applicationVersion) {
    const Version application = Version::Parse(applicationVersion).value_or(Version{});
    const bool isNewer = application > Version::Parse(recordVersion).value_or(Version{});
    // Progress is equalized only on arrival at exactly 1.8.0: a 1.7.0 record opened by 1.9.0 only
    // migrates tasks.
    return {.migrateTasks = isNewer, .equalizeProgress = isNewer && application == Version{{1, 8, 0}}};
}

void Normalize(GameDataDto& record, const std::string& olderNickname) {
    // try_emplace leaves counts that are already stored untouched.
    for (const WorldType world : EnumValues<WorldType>()) record.CurrentProgress.try_emplace(world, 0);
    record.BottlesStates = OnePerSkin(record.BottlesStates);
    DropBlanksAndRepeats(record.UnlockedBottles);
    // An older version kept only the week's record; the best of all time is never below it. NaN stays as it is.
    if (record.EndlessModeRecordEver < record.EndlessModeRecord)
        record.EndlessModeRecordEver = record.EndlessModeRecord;
    if (IsBlank(record.LeaderboardNickname.value_or("")))
        record.LeaderboardNickname =
            IsBlank(olderNickname) ? ILeaderboardService::DefaultPlayerNickname : olderNickname;
}

}  // namespace game
