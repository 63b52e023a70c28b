#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/data/achievements_progress_data.h"
#include "game/data/bottle_type.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"
#include "game/data/task_data.h"

namespace game {

// Who saved the record and when, and how far the cloud copy is behind it. The versions are counted by each device on
// its own, so two devices give the same number to different copies: only the identities tell copies apart.
struct SaveMetadata {
    std::optional<std::string> OwnerId;  // the account that last saved while signed in
    int SaveVersion = 0;                 // raised by every save
    int BaseVersion = 0;                 // the highest SaveVersion known to be in the cloud
    std::int64_t LastSavedTimeMs = 0;    // Unix time
    std::int64_t Playtime = 0;           // seconds in the foreground
    std::string SaveId;                  // new with every save; empty in a copy saved before there were identities
    std::string BaseId;                  // the SaveId of the cloud copy that this device last synchronised with

    static void Members(auto& record, auto&& member) {
        member("OwnerId", record.OwnerId);
        member("SaveVersion", record.SaveVersion);
        member("BaseVersion", record.BaseVersion);
        member("LastSavedTimeMs", record.LastSavedTimeMs);
        member("Playtime", record.Playtime);
        member("SaveId", record.SaveId);
        member("BaseId", record.BaseId);
    }
    bool operator==(const SaveMetadata&) const = default;
};

// The saved state of one skin.
struct BottleStateData {
    EBottleType bottleType = EBottleType::BottleDefault;
    bool isUnlocked = false;
    int adsShowed = 0;  // rewarded ads watched toward its unlock

    static void Members(auto& record, auto&& member) {
        member("bottleType", record.bottleType);
        member("isUnlocked", record.isUnlocked);
        member("adsShowed", record.adsShowed);
    }
    bool operator==(const BottleStateData&) const = default;
};

enum class AnalyticsParamValueType { String, Long, Double };

// One parameter of an analytics event that waits in the record for the next start.
struct AnalyticsParamDto {
    std::string Key;
    AnalyticsParamValueType Type = AnalyticsParamValueType::String;  // which of the three values counts
    std::optional<std::string> StringValue;
    std::int64_t LongValue = 0;
    double DoubleValue = 0;

    static void Members(auto& record, auto&& member) {
        member("Key", record.Key);
        member("Type", record.Type);
        member("StringValue", record.StringValue);
        member("LongValue", record.LongValue);
        member("DoubleValue", record.DoubleValue);
    }
    bool operator==(const AnalyticsParamDto&) const = default;
};

enum class TestGroupDimension {
    NoGroup = 0,
    Upd177_BottleRace_NoChestRoom = 15,
    Upd177_BottleRace_WithChestRoom = 16,
};

// The player's saved game: all that survives a restart and travels through the cloud. The members' names are the
// names in the stored text, so they never change. The game reaches them through the sub-services of IGameDataService.
struct GameDataDto {
    // The stored text, the same on the device and in the cloud.
    std::string ToJson() const;
    // Throws RecordError when the text is no record; nothing is read in part.
    static GameDataDto FromJson(std::string_view text);
    // Reads what it can, as a saved game from another version or device needs: a member that cannot be read keeps its
    // default, a map entry whose key this version does not know is left out, and each is named in `leftOut`. Throws
    // RecordError only when the text is no JSON object.
    static GameDataDto FromJson(std::string_view text, std::vector<std::string>& leftOut);

    // Distinct unlocked skins, not counting the default one.
    std::set<EBottleType> GetUnlockedBottles() const;
    int GetUnlockedBottlesCount() const;
    int GetCompletedClassicLevelsCount() const;
    int GetCompletedTowerJumpLevelsCount() const;

    // The stored members in their stored order (game_data_dto.cpp). A new member is added here and there.
    template <class Record, class Visitor>
    static void Members(Record& record, Visitor&& member);
    bool operator==(const GameDataDto&) const = default;

    // Bookkeeping
    SaveMetadata Metadata;
    std::optional<std::string> SaveVersion;  // the application version that last loaded the record

    // Analytics
    std::string CombinedAB = "undefined";  // test name, ":", group
    std::string CurrentABGroup = "undefined";
    std::string CurrentABTestName = "undefined";
    int LevelCount = 0;                                // levels started
    std::vector<AnalyticsParamDto> LastFinishPayload;  // a level-finish event not sent yet

    // The player
    int Gems = 0;
    int GamesPlayed = 0;
    std::map<WorldType, int> CurrentProgress;  // completed classic levels
    int CurrentLevel = 0;                      // only read, by the sync rule and the cloud copy's description
    bool ReceivedLevelCompleteReward = false;
    bool OutsideBtnClicked = false;
    int PerfectLandingTutorProgress = 0;

    // Rating
    bool RatedAlready = false;
    bool Rated5Stars = false;
    bool ReviewShowed = false;
    int RateUsShown = 0;
    DateTime LastTimeRateUsRequested;  // local

    // Skins
    EBottleType CurrentBottle = EBottleType::BottleDefault;
    std::vector<BottleStateData> BottlesStates;
    std::vector<std::string> UnlockedBottles;  // names of the skins already reported to analytics
    bool IsProgressBottleUnlocked = false;
    bool IsChestBottleUnlocked = false;

    // Modes
    std::vector<GameMode> UnlockedGameMods;
    std::vector<GameMode> ModePlayed;
    std::vector<GameMode> ModeUnlockShown;
    std::vector<GameMode> ModeDisableNotification;
    std::vector<GameMode> FirstTime;  // modes whose first start has been prepared
    bool NewGameModeUnlocked = false;
    bool IsMainGameModeShown = false;
    bool EndlessPlayed = false;  // what older versions wrote in place of ModePlayed

    // The endless run; distances in metres
    bool EndlessModePlayed = false;
    float EndlessModeRecord = 0;  // of this leaderboard week
    float EndlessModeLastRecord = 0;
    float EndlessModeRecordEver = 0;
    int EndlessTutorialProgress = 0;

    // The weekly leaderboard
    std::optional<std::string> LeaderboardNickname;
    DateTime TargetWeeklyLeaderboardTime;  // UTC
    DateTime LastDayLeaderboard;           // the local midnight at which the daily tables reset
    int PlayerPositionWhenLeft = 0;
    int LastPlayerPosition = 0;
    std::map<std::string, float> EndlessOpponents;
    std::map<std::string, float> EndlessOpponentResults1;  // distance each opponent added today
    std::map<std::string, float> EndlessOpponentResults2;
    std::map<std::string, float> EndlessOpponentResults3;
    std::map<std::string, float> EndlessOpponentResults4;
    std::map<std::string, float> EndlessOpponentResults5;

    // Tower jump
    std::map<int, int> TowerJumpLevelResults;  // level index to best stars
    bool TowerJumpTutorialPassed = false;
    bool TowerJumpSecondTutorialPassed = false;
    bool TowerJumpRewardClaimed = false;

    // Challenges, by challenge id
    bool ChallengesUnlocked = false;
    int ChallengeHealth = 5;
    float ChallengeHealthTimer = 0;    // seconds until the next life
    DateTime ChallengeHealthDateTime;  // local time of the timer's last tick
    std::vector<int> NormalChallengesUnlockLevels{20, 30, 45, 60};
    std::vector<int> NormalChallengesUnlockDistance{50, 100, 200, 250};
    std::vector<int> HardChallengesUnlockIds{2, 3, 4, 7};
    std::vector<int> HardChallengesUnlockDistance;
    std::map<int, float> ChallengeTimeBestResults;
    std::map<int, int> ChallengeJumpBestResults;
    std::vector<int> ChallengesShown;
    std::vector<int> FailedChallenges;
    std::vector<int> RewardedChapters;
    std::vector<int> UnlockedChallenges;
    std::vector<int> UnfinishedChallenges;
    std::vector<int> NotifiedChallenges;

    // Daily and weekly tasks, by task name
    DateTime TargetDailyTime;   // UTC
    DateTime TargetWeeklyTime;  // UTC
    bool SecondDailyTasks = false;
    bool FirstWeeklyTasks = true;
    bool FirstTasksPopUpShow = false;
    bool DailyTasksRerolled = false;
    bool FirstTryFlag = true;
    std::vector<std::string> SavedDailyTasks;
    std::vector<std::string> SavedWeeklyTasks;
    std::vector<std::string> RewardedDailyTasks;
    std::vector<std::string> RewardedWeeklyTasks;
    std::vector<std::string> SendedDailyEvents;
    std::vector<std::string> SendedWeeklyEvents;
    std::map<std::string, int> DailyTaskProgression;
    std::map<std::string, int> WeeklyTaskProgression;
    std::map<std::string, int> StartingProgress;
    std::map<int, bool> ClaimedDailyChests;
    std::map<int, bool> ClaimedWeeklyChests;
    DateTime LastChangeSkinWeeklyRewardTime;  // the local midnight from which that weekly task counts again
    DateTime LastStartInsideWeeklyRewardTime;
    DateTime LastStartOutsideWeeklyRewardTime;

    // Achievements
    game::AchievementsProgressData AchievementsProgressData;
    bool HasEverAuthenticatedWithPlatform = false;
    std::optional<std::string> LastPlatformUserId;
    int firstAchievmentLogin = 0;

    // Unused by this version, and carried along so that a save loses nothing that other versions keep in it
    bool NotificationsAllowed = false;
    bool TowerJumpModePlayed = false;
    bool PlayerInFirstPlace = false;
    std::vector<TaskData> DailyTasks;
    bool TowerJumpUnlockShown = false;
    bool EndlessUnlockShown = false;
    bool TowerJumpDisableNotification = false;
    bool EndlessDisableNotification = false;
    DateTime LastDailyActivity = DateTime::Now();
    bool IsDailyUpdateNeeded = true;
    int OfflineLevel = 1;
    int LastMaxReward = 0;
    int ChestKeysCollected = 0;
    bool ConsentDialogShown = false;
    bool OutsideUnlockedShowed = false;
    bool FirstLaunchWithChallenges = false;
    TestGroupDimension TestGroup = TestGroupDimension::NoGroup;
};

}  // namespace game
