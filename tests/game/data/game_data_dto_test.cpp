/*
 * Checks how a GameDataDto turns into JSON and back. Stored samples and small hand-written texts
 * go through FromJson, and the result is compared by member or written again with ToJson. The
 * strict form of FromJson throws RecordError on a value it cannot read, while the form that takes
 * a list keeps the rest and reports what it left out. Local times depend on the time zone of the
 * process, so tests that compare them set it first.
 */
#include "game/data/game_data_dto.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "game/data/record_json.h"
#include "support/saved_games.h"

namespace game {
namespace {

using support::StoredText;
using testing::ElementsAre;
using testing::HasSubstr;

class GameDataDtoTest : public support::EngineTest {
protected:
    // The C library reads TZ again on tzset, so both calls are needed. POSIX offsets run against
    // the usual sign: <+03>-3 is three hours ahead of UTC.
    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
};

TEST_F(GameDataDtoTest, ANewRecordIsStoredWithEveryMemberInOrder) {
    SetZone("UTC");
    EXPECT_EQ(GameDataDto().ToJson(), StoredText("new"));
    EXPECT_EQ(GameDataDto::FromJson("{}"), GameDataDto());
}

TEST_F(GameDataDtoTest, AFullRecordComesBackByteForByte) {
    SetZone("<+03>-3");
    const GameDataDto record = GameDataDto::FromJson(StoredText("full"));
    EXPECT_EQ(record.ToJson(), StoredText("full"));
    EXPECT_EQ(record.CurrentProgress.at(WorldType::Park), 3);
    EXPECT_EQ(record.EndlessOpponents.at("Zoë"), 143.2f);
    EXPECT_EQ(record.CurrentBottle, EBottleType::Bottle12);
}

TEST_F(GameDataDtoTest, ALocalTimeKeepsItsInstantInEveryZone) {
    const struct {
        const char *zone, *local;
    } cases[] = {
        {"UTC", "2025-03-07T17:00:00.25+00:00"},
        {"EST5EDT,M3.2.0,M11.1.0", "2025-03-07T12:00:00.25-05:00"},
        {"<+0545>-5:45", "2025-03-07T22:45:00.25+05:45"},
        {"<+13>-13", "2025-03-08T06:00:00.25+13:00"},
    };
    // The first time is 20:00 at +03:00, which is 17:00 UTC and 12:00 at -05:00. The American rule
    // starts summer time on the second Sunday of March, the 9th in 2025, so the 7th is still
    // winter time. The times marked Z or without an offset are written back as they came.
    for (const auto& c : cases) {
        SetZone(c.zone);
        const std::string text = GameDataDto::FromJson(R"({"LastDayLeaderboard":"2025-03-07T20:00:00.2500+03:00",
            "TargetDailyTime":"2025-03-07T11:00:00Z","TargetWeeklyTime":"2025-03-07T11:00:00"})")
                                     .ToJson();
        EXPECT_THAT(text, HasSubstr(fmt::format(R"("LastDayLeaderboard":"{}")", c.local)));
        EXPECT_THAT(text, HasSubstr(R"("2025-03-07T11:00:00Z","TargetWeeklyTime":"2025-03-07T11:00:00",)"));

        const GameDataDto full = GameDataDto::FromJson(StoredText("full"));
        EXPECT_EQ(GameDataDto::FromJson(full.ToJson()), full) << c.zone;
    }
}

TEST_F(GameDataDtoTest, NumbersAreAsShortAsReadsBackTheSame) {
    using Limits = std::numeric_limits<float>;
    const struct {
        float value;
        std::string text;
    } cases[] = {
        {50, "50.0"},
        {143.2f, "143.2"},
        {100000, "100000.0"},
        {Limits::max(), "3.4028235e+38"},
        {Limits::infinity(), R"("Infinity")"},
        {-Limits::infinity(), R"("-Infinity")"},
        {Limits::quiet_NaN(), R"("NaN")"},
    };
    for (const auto& c : cases) {
        GameDataDto record;
        record.EndlessModeRecord = c.value;
        EXPECT_THAT(record.ToJson(), HasSubstr(R"("EndlessModeRecord":)" + c.text + ","));
        // NaN is unequal to itself, so a plain comparison would fail on the last case even after a
        // correct round trip.
        EXPECT_THAT(GameDataDto::FromJson(record.ToJson()).EndlessModeRecord, testing::NanSensitiveFloatEq(c.value));
    }
}

TEST_F(GameDataDtoTest, TextsAreEscapedAndAStrayByteCannotSpoilTheSave) {
    GameDataDto record;
    record.LeaderboardNickname = "\"\\/\n\t\x01\u0085\u2028\u2029é\U0001F37E";
    EXPECT_THAT(record.ToJson(), HasSubstr(R"("\"\\/\n\t\u0001\u0085\u2028\u2029é)"
                                           "\U0001F37E\""));
    EXPECT_EQ(GameDataDto::FromJson(record.ToJson()), record);

    // 0xC3 opens a two-byte UTF-8 sequence whose second byte is absent; the replacement character
    // takes its place and the rest of the name stays.
    record.LeaderboardNickname = "Zo\xC3";
    EXPECT_EQ(GameDataDto::FromJson(record.ToJson()).LeaderboardNickname, "Zo\uFFFD");
}

TEST_F(GameDataDtoTest, StoredListsReplaceTheDefaultsAndUnknownMembersAreIgnored) {
    const GameDataDto record = GameDataDto::FromJson(R"({"HardChallengesUnlockIds":[3,4,5,6],"Later":{"a":[1]},
        "NormalChallengesUnlockDistance":[],"CurrentProgress":{"1":4,"NYC":2},"EndlessModeRecord":7})");
    EXPECT_THAT(record.HardChallengesUnlockIds, ElementsAre(3, 4, 5, 6));
    EXPECT_TRUE(record.NormalChallengesUnlockDistance.empty());
    EXPECT_EQ(record.CurrentProgress, (std::map<WorldType, int>{{WorldType::Park, 4}, {WorldType::NYC, 2}}));
    EXPECT_EQ(record.EndlessModeRecord, 7);
}

TEST_F(GameDataDtoTest, ANullListMapOrRecordReadsAsItsDefault) {
    EXPECT_EQ(GameDataDto::FromJson(R"({"Metadata":null,"CurrentProgress":null,"HardChallengesUnlockIds":null,
        "AchievementsProgressData":{"GuestProgress":null,"AccountsProgress":[null]},"BottlesStates":[null],
        "UnlockedBottles":[null],"CombinedAB":null})"),
              GameDataDto());
}

TEST_F(GameDataDtoTest, WhatIsNoRecordIsRefusedWhole) {
    const auto nested = [](int levels) {
        // The outer object counts as one level, so 64 levels are the object and 63 arrays. That is
        // still accepted and 65 is refused; 200000 has to end in the same exception rather than
        // exhaust the stack.
        return R"({"Later":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    EXPECT_NO_THROW(GameDataDto::FromJson(nested(64)));
    // Some entries sit just beyond a limit: 2147483648 is one more than a 32-bit int holds,
    // 9223372036854775808 one more than a signed 64-bit one. A null is refused for a number,
    // though it stands for the default of a list, map or record.
    const std::string texts[] = {
        "",
        "null",
        "[]",
        StoredText("full").substr(0, 2000),
        nested(65),
        nested(200000),
        R"({"Gems":"many"})",
        R"({"Gems":null})",
        R"({"Gems":1.5})",
        R"({"Gems":2147483648})",
        R"({"Metadata":[]})",
        R"({"Metadata":{"Playtime":9223372036854775808}})",
        R"({"EndlessModeRecord":1e39})",
        R"({"FirstTime":[null]})",
        R"({"CurrentProgress":{"Moon":1}})",
        R"({"TargetDailyTime":"tomorrow"})",
        R"({"RatedAlready":"yes"})",
    };
    for (const std::string& text : texts) EXPECT_THROW(GameDataDto::FromJson(text), RecordError) << text.substr(0, 60);
}

// A saved game from another version keeps all that this one can read of it; only what is no object is refused.
TEST_F(GameDataDtoTest, ReadInPartKeepsWhatCanBeReadAndNamesWhatCannot) {
    std::vector<std::string> leftOut;
    const GameDataDto record = GameDataDto::FromJson(
        R"({"Gems":null,"EndlessModeRecord":7,"Metadata":{"Playtime":"long","SaveVersion":4},
        "CurrentProgress":{"House":3,"Moon":1},"DailyTaskProgression":{"jump":2,"spin":"x"},"FirstTime":[0,null],
        "BottlesStates":[{"bottleType":3,"isUnlocked":true,"adsShowed":"many"}],"TargetDailyTime":"garbage",
        "NormalChallengesUnlockLevels":[1,2,"three"]})",
        leftOut);
    EXPECT_EQ(record.EndlessModeRecord, 7);
    EXPECT_EQ(record.Metadata.SaveVersion, 4);
    EXPECT_EQ(record.CurrentProgress, (std::map<WorldType, int>{{WorldType::House, 3}}));
    EXPECT_EQ(record.DailyTaskProgression, (std::map<std::string, int>{{"jump", 2}}));
    // Only the unreadable adsShowed falls back, to 0, and the rest of that bottle stays. In a list
    // of numbers, "three" costs the whole list and the default list takes its place.
    EXPECT_EQ(record.BottlesStates, (std::vector<BottleStateData>{{EBottleType{3}, true, 0}}));
    EXPECT_EQ(record.NormalChallengesUnlockLevels, GameDataDto().NormalChallengesUnlockLevels);
    std::vector<std::string> paths;
    // An entry is a path, a colon and the reason; only the path is compared.
    for (const std::string& each : leftOut) paths.push_back(each.substr(0, each.find(':')));
    EXPECT_THAT(paths, testing::UnorderedElementsAre("Metadata.Playtime", "Gems", "TargetDailyTime",
                                                     "CurrentProgress.Moon", "DailyTaskProgression.spin", "FirstTime",
                                                     "BottlesStates[0].adsShowed", "NormalChallengesUnlockLevels"));

    const std::string noObjects[] = {"", "null", "[]", "\"text\"", StoredText("full").substr(0, 2000)};
    for (const std::string& text : noObjects) {
        leftOut.clear();
        EXPECT_THROW(GameDataDto::FromJson(text, leftOut), RecordError) << text.substr(0, 60);
    }
    EXPECT_EQ(GameDataDto::FromJson(StoredText("full"), leftOut), GameDataDto::FromJson(StoredText("full")));
    EXPECT_THAT(leftOut, testing::IsEmpty());
}

TEST_F(GameDataDtoTest, CountsOnlyRealProgress) {
    using enum EBottleType;
    GameDataDto record;
    // Of these rows only Bottle5 counts, and once despite appearing twice: the default skin, the
    // locked Bottle6 and the unknown 200 are left out. Likewise -3 levels take nothing from the
    // 12, and a tower level with 0 stars is not completed.
    record.BottlesStates = {
        {BottleDefault, true}, {Bottle5, true}, {Bottle5, true}, {Bottle6}, {EBottleType{200}, true}};
    record.CurrentProgress = {{WorldType::House, 12}, {WorldType::Park, -3}};
    record.TowerJumpLevelResults = {{1, 3}, {2, 0}};
    EXPECT_EQ(record.GetUnlockedBottlesCount(), 1);
    EXPECT_EQ(record.GetCompletedClassicLevelsCount(), 12);
    EXPECT_EQ(record.GetCompletedTowerJumpLevelsCount(), 1);
}

}  // namespace
}  // namespace game
