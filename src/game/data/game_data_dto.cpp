/*
 * Turns the saved game into text and back, and derives a few totals from it. Members is the one
 * list of what is stored: writing, strict reading and partial reading all walk it, so they agree
 * on names and order. The totals are counted anew on each call from the skin states and level
 * results, and nothing is cached.
 */
#include "game/data/game_data_dto.h"

#include <algorithm>
#include <set>

#include "game/data/record_json.h"
#include "game/data/saturate.h"

namespace game {

// Record is a template parameter so that one list serves a const record being written and a
// mutable one being read. The body is visible only in this source file, so code elsewhere goes
// through ToJson and FromJson. A member that is declared but not listed here still counts in
// operator==, yet comes back with its default after a save and a load.
template <class Record, class Visitor>
void GameDataDto::Members(Record& record, Visitor&& member) {
    member("CombinedAB", record.CombinedAB);
    member("CurrentABGroup", record.CurrentABGroup);
    member("CurrentABTestName", record.CurrentABTestName);
    // A nested record with a Members list of its own. Its SaveVersion is a counter of saves; the
    // member of the same name on the next line is a separate text, and the nesting keeps the two
    // apart.
    member("Metadata", record.Metadata);
    member("SaveVersion", record.SaveVersion);
    member("Gems", record.Gems);
    member("RatedAlready", record.RatedAlready);
    member("Rated5Stars", record.Rated5Stars);
    member("LeaderboardNickname", record.LeaderboardNickname);
    member("TargetDailyTime", record.TargetDailyTime);
    member("TargetWeeklyTime", record.TargetWeeklyTime);
    member("TargetWeeklyLeaderboardTime", record.TargetWeeklyLeaderboardTime);
    member("SecondDailyTasks", record.SecondDailyTasks);
    member("RateUsShown", record.RateUsShown);
    member("LastTimeRateUsRequested", record.LastTimeRateUsRequested);
    member("NotificationsAllowed", record.NotificationsAllowed);
    // Not the same flag as EndlessPlayed further down; both names occur in stored texts, so both
    // stay.
    member("EndlessModePlayed", record.EndlessModePlayed);
    member("TowerJumpModePlayed", record.TowerJumpModePlayed);
    member("PlayerInFirstPlace", record.PlayerInFirstPlace);
    member("DailyTasks", record.DailyTasks);
    member("EndlessModeRecord", record.EndlessModeRecord);
    member("EndlessModeLastRecord", record.EndlessModeLastRecord);
    member("EndlessModeRecordEver", record.EndlessModeRecordEver);
    member("PlayerPositionWhenLeft", record.PlayerPositionWhenLeft);
    member("LastPlayerPosition", record.LastPlayerPosition);
    member("NewGameModeUnlocked", record.NewGameModeUnlocked);
    member("EndlessOpponents", record.EndlessOpponents);
    // Five separate members rather than a list, so each table has its own name in the stored text.
    member("EndlessOpponentResults1", record.EndlessOpponentResults1);
    member("EndlessOpponentResults2", record.EndlessOpponentResults2);
    member("EndlessOpponentResults3", record.EndlessOpponentResults3);
    member("EndlessOpponentResults4", record.EndlessOpponentResults4);
    member("EndlessOpponentResults5", record.EndlessOpponentResults5);
    // Challenge tables are looked up by position, so the order of the elements has to survive the
    // round trip.
    member("NormalChallengesUnlockLevels", record.NormalChallengesUnlockLevels);
    member("HardChallengesUnlockIds", record.HardChallengesUnlockIds);
    // An entry may hold 0 stars; GetCompletedTowerJumpLevelsCount passes over those.
    member("TowerJumpLevelResults", record.TowerJumpLevelResults);
    member("TowerJumpUnlockShown", record.TowerJumpUnlockShown);
    member("EndlessUnlockShown", record.EndlessUnlockShown);
    member("TowerJumpDisableNotification", record.TowerJumpDisableNotification);
    member("EndlessDisableNotification", record.EndlessDisableNotification);
    member("TowerJumpTutorialPassed", record.TowerJumpTutorialPassed);
    member("TowerJumpSecondTutorialPassed", record.TowerJumpSecondTutorialPassed);
    member("CurrentLevel", record.CurrentLevel);
    member("LevelCount", record.LevelCount);
    member("CurrentProgress", record.CurrentProgress);
    member("GamesPlayed", record.GamesPlayed);
    // Defaults to the time at which the record was made, so two otherwise fresh records can
    // compare unequal.
    member("LastDailyActivity", record.LastDailyActivity);
    member("IsDailyUpdateNeeded", record.IsDailyUpdateNeeded);
    member("OfflineLevel", record.OfflineLevel);
    member("LastMaxReward", record.LastMaxReward);
    member("ChestKeysCollected", record.ChestKeysCollected);
    member("ReviewShowed", record.ReviewShowed);
    member("ConsentDialogShown", record.ConsentDialogShown);
    member("ReceivedLevelCompleteReward", record.ReceivedLevelCompleteReward);
    member("OutsideBtnClicked", record.OutsideBtnClicked);
    member("OutsideUnlockedShowed", record.OutsideUnlockedShowed);
    member("ChallengesUnlocked", record.ChallengesUnlocked);
    member("ChallengeHealth", record.ChallengeHealth);
    member("ChallengeHealthTimer", record.ChallengeHealthTimer);
    member("ChallengeHealthDateTime", record.ChallengeHealthDateTime);
    member("FirstLaunchWithChallenges", record.FirstLaunchWithChallenges);
    member("TowerJumpRewardClaimed", record.TowerJumpRewardClaimed);
    member("TestGroup", record.TestGroup);
    member("CurrentBottle", record.CurrentBottle);
    member("PerfectLandingTutorProgress", record.PerfectLandingTutorProgress);
    member("ChallengesShown", record.ChallengesShown);
    // The source for GetUnlockedBottles. The UnlockedBottles member below is a separate list of
    // names that does not enter the count.
    member("BottlesStates", record.BottlesStates);
    member("SavedDailyTasks", record.SavedDailyTasks);
    member("SavedWeeklyTasks", record.SavedWeeklyTasks);
    member("RewardedDailyTasks", record.RewardedDailyTasks);
    member("RewardedWeeklyTasks", record.RewardedWeeklyTasks);
    // The spelling is part of the stored format. Correcting it here would leave the events in
    // existing saves unread.
    member("SendedDailyEvents", record.SendedDailyEvents);
    member("SendedWeeklyEvents", record.SendedWeeklyEvents);
    member("DailyTaskProgression", record.DailyTaskProgression);
    member("WeeklyTaskProgression", record.WeeklyTaskProgression);
    member("ClaimedDailyChests", record.ClaimedDailyChests);
    member("ClaimedWeeklyChests", record.ClaimedWeeklyChests);
    member("FirstWeeklyTasks", record.FirstWeeklyTasks);
    member("FirstTasksPopUpShow", record.FirstTasksPopUpShow);
    member("DailyTasksRerolled", record.DailyTasksRerolled);
    // The keys matter as much as the values: ChallengeService takes an id found in either result
    // map as completed.
    member("ChallengeTimeBestResults", record.ChallengeTimeBestResults);
    member("ChallengeJumpBestResults", record.ChallengeJumpBestResults);
    member("FailedChallenges", record.FailedChallenges);
    member("RewardedChapters", record.RewardedChapters);
    member("UnlockedChallenges", record.UnlockedChallenges);
    member("UnfinishedChallenges", record.UnfinishedChallenges);
    member("NotifiedChallenges", record.NotifiedChallenges);
    member("UnlockedGameMods", record.UnlockedGameMods);
    member("ModePlayed", record.ModePlayed);
    member("ModeUnlockShown", record.ModeUnlockShown);
    member("ModeDisableNotification", record.ModeDisableNotification);
    member("FirstTime", record.FirstTime);
    member("IsProgressBottleUnlocked", record.IsProgressBottleUnlocked);
    member("IsChestBottleUnlocked", record.IsChestBottleUnlocked);
    member("LastDayLeaderboard", record.LastDayLeaderboard);
    member("UnlockedBottles", record.UnlockedBottles);
    member("LastChangeSkinWeeklyRewardTime", record.LastChangeSkinWeeklyRewardTime);
    member("LastStartInsideWeeklyRewardTime", record.LastStartInsideWeeklyRewardTime);
    member("LastStartOutsideWeeklyRewardTime", record.LastStartOutsideWeeklyRewardTime);
    member("FirstTryFlag", record.FirstTryFlag);
    member("EndlessPlayed", record.EndlessPlayed);
    member("StartingProgress", record.StartingProgress);
    member("NormalChallengesUnlockDistance", record.NormalChallengesUnlockDistance);
    member("HardChallengesUnlockDistance", record.HardChallengesUnlockDistance);
    member("IsMainGameModeShown", record.IsMainGameModeShown);
    member("EndlessTutorialProgress", record.EndlessTutorialProgress);
    member("LastFinishPayload", record.LastFinishPayload);
    member("AchievementsProgressData", record.AchievementsProgressData);
    member("HasEverAuthenticatedWithPlatform", record.HasEverAuthenticatedWithPlatform);
    member("LastPlatformUserId", record.LastPlatformUserId);
    // The lower-case first letter and the spelling belong to the stored name too, and must stay.
    member("firstAchievmentLogin", record.firstAchievmentLogin);
}

// The record is const here, so Members is instantiated with a const Record.
std::string GameDataDto::ToJson() const {
    return WriteRecord(*this);
}

// For text that must be whole: one unreadable member, such as Gems, makes the entire read fail
// with RecordError.
GameDataDto GameDataDto::FromJson(std::string_view text) {
    return ReadRecord<GameDataDto>(text);
}

// With the same unreadable Gems, this overload returns the other members as stored, leaves Gems at
// 0 and names it in leftOut.
GameDataDto GameDataDto::FromJson(std::string_view text, std::vector<std::string>& leftOut) {
    return ReadRecordInPart<GameDataDto>(text, leftOut);
}

// The set merges repeated states of one skin. Two unlocked states of the same skin and an unlocked
// default one give a single element.
std::set<EBottleType> GameDataDto::GetUnlockedBottles() const {
    std::set<EBottleType> unlocked;
    for (const BottleStateData& state : BottlesStates) {
        // EnumName is empty for a value that has no name in this version, so a skin number that
        // another version wrote is not counted.
        if (state.isUnlocked && state.bottleType != EBottleType::BottleDefault && !EnumName(state.bottleType).empty())
            unlocked.insert(state.bottleType);
    }
    return unlocked;
}

// Counts the set and not BottlesStates, which may hold locked, repeated or default entries.
int GameDataDto::GetUnlockedBottlesCount() const {
    return static_cast<int>(GetUnlockedBottles().size());
}

int GameDataDto::GetCompletedClassicLevelsCount() const {
    int count = 0;
    // A negative count from a stored text adds 0 instead of lowering the total: 12, -3 and 5 give
    // 17. SaturatingAdd stands in place of a plain +, whose overflow on int would be undefined
    // behaviour.
    for (const auto& [world, levels] : CurrentProgress) count = SaturatingAdd(count, std::max(0, levels));
    return count;
}

// Counts levels, not stars: results of 3, 0 and 1 stars give 2.
int GameDataDto::GetCompletedTowerJumpLevelsCount() const {
    return static_cast<int>(
        std::ranges::count_if(TowerJumpLevelResults, [](auto result) { return result.second > 0; }));
}

}  // namespace game
