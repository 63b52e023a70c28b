#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "playtest/records/tour.h"
#include "support/player.h"

namespace {

using support::Json;
using support::ProcessPlayer;
using support::TemporaryFolder;

constexpr const char* kSaveKey = "GameDataService.GameDataDto_save_v001";

// The week's leaderboard and the day's tasks of PlayerWellOn are still under way then.
const std::vector<std::string> kMonday{"--now", "2027-03-01T09:00:00Z"};

// A data folder that holds this record, as another version or a hand might have left it.
void Store(const TemporaryFolder& folder, const Json& record) {
    folder.Write("preferences.json", Json{{kSaveKey, record.dump()}}.dump());
}

// Each count of completed levels that a world can hold in a stored record; a negative one completes none.
TEST(SavedValues, AWorldCountOutOfRangeStillStartsAndPlaysEveryOpenMode) {
    const Json progressions[] = {
        {{"House", 12}, {"Park", -3}},
        {{"Park", -1}},
        {{"House", -2147483647 - 1}},
        {{"House", 2147483647}},
        {{"Park", 2147483647}},
        {{"House", 2147483647}, {"Park", 2147483647}},
        {{"House", 10}, {"Park", 100000}},
        {{"House", 9}, {"Park", -5}},
    };
    for (const Json& progress : progressions) {
        for (const std::string_view mode : {"Normal", "Endless"}) {
            const TemporaryFolder folder;
            Store(folder, {{"CurrentProgress", progress}});
            ProcessPlayer player(folder.Path());
            ASSERT_NO_THROW(player.ReachMenu()) << progress;
            EXPECT_TRUE(playtest::StartMode(player, mode)) << mode << " from " << progress;
            player.Try("autoplay 5");  // the first kick may have ended it
        }
    }
}

// A player well on: what the game must not lose for one member that it cannot read.
Json PlayerWellOn() {
    return Json::parse(R"({"Gems": 500, "LeaderboardNickname": "Ada", "EndlessModeRecord": 260.0,
        "EndlessModeRecordEver": 260.0, "EndlessModePlayed": true, "CurrentProgress": {"House": 3},
        "UnlockedGameMods": [0, 1, 2], "TargetDailyTime": "2027-03-02T00:00:00Z",
        "TargetWeeklyLeaderboardTime": "2027-03-05T12:00:00Z", "Metadata": {"SaveVersion": 40},
        "BottlesStates": [{"bottleType": 0, "isUnlocked": true}, {"bottleType": 3, "isUnlocked": true}]})");
}

// The game in the menu, started from the record of a player well on with those members changed.
std::unique_ptr<ProcessPlayer> StartedWith(const TemporaryFolder& folder, const Json& changes) {
    Json record = PlayerWellOn();
    record.merge_patch(changes);
    Store(folder, record);
    auto player = std::make_unique<ProcessPlayer>(folder.Path(), kMonday);
    player->ReachMenu();
    return player;
}

// The texts that the game kept aside as it found them.
std::vector<std::string> KeptAside(const TemporaryFolder& folder) {
    std::vector<std::string> kept;
    if (!std::filesystem::exists(folder.Path() / "unreadable")) return kept;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "unreadable"))
        kept.push_back(folder.Read("unreadable/" + entry.path().filename().string()));
    return kept;
}

std::vector<std::string> LoggedErrors(playtest::Player& player) {
    std::vector<std::string> errors;
    const Json answer = player.Do("events");  // a temporary's member would not outlive the loop's start
    for (const Json& event : answer["events"])
        if (event["sink"] == "error") errors.push_back(event["name"]);
    return errors;
}

// Each damage costs that member alone, which keeps its default; the text as it was is kept aside.
TEST(SavedValues, AMemberThatCannotBeReadCostsThatMemberAlone) {
    const struct {
        const char* damage;
        const char* lost;   // a member that is back at its default
        Json defaultValue;  // null where the game fills it in at the start
    } cases[] = {
        {R"({"Gems": null})", "Gems", 0},
        {R"({"Gems": "many"})", "Gems", 0},
        {R"({"TargetDailyTime": "garbage"})", "TargetDailyTime", nullptr},
        {R"({"CurrentProgress": []})", "CurrentProgress", nullptr},
        {R"({"UnlockedGameMods": [0, "tower"]})", "UnlockedGameMods", nullptr},
        {R"({"EndlessModeRecord": {}})", "EndlessModeRecord", 0.0},
    };
    for (const auto& c : cases) {
        const TemporaryFolder folder;
        Json record = PlayerWellOn();
        record.update(Json::parse(c.damage));
        Store(folder, record);
        {
            ProcessPlayer player(folder.Path(), kMonday);
            player.ReachMenu();
            Json read = player.Record();
            for (const char* kept : {"Gems", "LeaderboardNickname", "EndlessModeRecord", "UnlockedGameMods"}) {
                if (kept == std::string_view(c.lost)) continue;
                EXPECT_EQ(read[kept], PlayerWellOn()[kept]) << c.damage;
            }
            if (!c.defaultValue.is_null()) {
                EXPECT_EQ(read[c.lost], c.defaultValue) << c.damage;
            }
            EXPECT_EQ(read["BottlesStates"][3]["isUnlocked"], true) << c.damage;
            EXPECT_EQ(LoggedErrors(player), std::vector<std::string>{}) << c.damage;
        }
        EXPECT_EQ(KeptAside(folder), std::vector<std::string>{record.dump()}) << c.damage;
    }
}

// A world that this version does not know, as a later one would add, is left out; the rest of the map is read.
TEST(SavedValues, AnUnknownWorldIsLeftOutOfTheProgress) {
    const TemporaryFolder folder;
    const Json read = StartedWith(folder, {{"CurrentProgress", {{"House", 3}, {"Moon", 1}}}})->Record();
    EXPECT_EQ(read["CurrentProgress"]["House"], 3);
    EXPECT_FALSE(read["CurrentProgress"].contains("Moon"));
    EXPECT_EQ(read["Gems"], 500);
}

// A count of stars that no level gives still adds up, at the most that a count can hold.
TEST(SavedValues, TheTowersStarsAddUpWhateverTheRecordSays) {
    const TemporaryFolder folder;
    const std::unique_ptr<ProcessPlayer> started =
        StartedWith(folder, {{"TowerJumpLevelResults", {{"1", 2147483647}, {"2", 3}}}});
    ProcessPlayer& player = *started;
    ASSERT_TRUE(playtest::Clicks(player, "gameModesBtn"));
    ASSERT_TRUE(playtest::Clicks(player, "TOWER JUMP"));
    EXPECT_THAT(player.TextOf("collectedStarsText"), testing::StartsWith("2147483647/"));
}

// A cloud copy with one bad member is still the player's progress: it is played, not uploaded over.
TEST(SavedValues, ACloudCopyWithOneBadMemberIsPlayed) {
    const TemporaryFolder cloud, device;
    Json record = PlayerWellOn();
    record["Metadata"] = {{"SaveVersion", 30}, {"BaseVersion", 30}, {"LastSavedTimeMs", 1'800'000'000'000}};
    record["Gems"] = nullptr;
    std::filesystem::create_directories(cloud.Path() / "local");
    std::ofstream(cloud.Path() / "local" / "Skyvault_Save") << record.dump();
    const Json services = {{"account", {{"signIn", "auto"}}}, {"cloud", {{"folder", cloud.Path().string()}}}};
    device.Write("services.json", services.dump());
    ProcessPlayer player(device.Path(), kMonday);
    player.ReachMenu();
    EXPECT_EQ(player.Record()["LeaderboardNickname"], "Ada");
    EXPECT_EQ(player.Record()["EndlessModeRecord"], 260.0);
}

}  // namespace
