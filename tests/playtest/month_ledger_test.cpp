#include "playtest/soak/month_ledger.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

Json Copy(const std::string& id, float record, int houseLevels = 3) {
    return {{"Metadata", {{"SaveId", id}}},
            {"EndlessModeRecordEver", record},
            {"CurrentProgress", {{"House", houseLevels}}}};
}

// The player keeps the cloud's 48 m over the phone's 200 m; the phone then runs 116 m, which a later copy must keep.
TEST(MonthHolder, ProtectsWhatIsMadeAfterAnAnswerBelowTheCopyTurnedDown) {
    Holder phone("phone");
    EXPECT_THAT(phone.See(Copy("turned-down", 200)), IsEmpty());
    phone.MayFallTo(Holdings::Of(Copy("chosen", 48.55f)), 4);
    EXPECT_THAT(phone.See(Copy("chosen", 48.55f)), IsEmpty());
    EXPECT_THAT(phone.See(Copy("after", 116.27f)), IsEmpty());
    EXPECT_THAT(phone.See(Copy("later", 48.55f)), HasSubstr("an endless record of 48.55 where it was 116.27"));
}

// Another holder of the copy turned down may lose what only it held once it changes, and nothing more.
TEST(MonthHolder, LetsAHolderOfTheCopyTurnedDownFallOnceToTheChosenCopy) {
    Holder tablet("tablet");
    EXPECT_THAT(tablet.See(Copy("turned-down", 200, 5)), IsEmpty());
    tablet.MayFallTo(Holdings::Of(Copy("chosen", 48, 4)), 4);
    EXPECT_THAT(tablet.See(Copy("turned-down", 200, 5)), IsEmpty()) << "still the same copy";
    EXPECT_THAT(tablet.See(Copy("synchronised", 48, 4)), IsEmpty());
    EXPECT_THAT(tablet.See(Copy("behind", 48, 3)), HasSubstr("3 levels of House where 4 were"));
}

TEST(MonthHolder, NamesEachMeasureLostWithoutAnAnswer) {
    Holder cloud("cloud");
    Json ahead = Copy("ahead", 120, 6);
    ahead["TowerJumpLevelResults"] = {{"1", 3}, {"2", 0}};
    ahead["UnlockedChallenges"] = {1, 2};
    EXPECT_THAT(cloud.See(ahead), IsEmpty());
    const std::string lost = cloud.See(Copy("behind", 90, 6));
    EXPECT_THAT(lost, HasSubstr("the cloud holds an endless record of 90 where it was 120"));
    EXPECT_THAT(lost, HasSubstr("0 tower levels won where 1 were"));
    EXPECT_THAT(lost, HasSubstr("0 challenges unlocked where 2 were"));
}

// The week's record, skins by name and gems: what the rule that chooses between two copies could give up unasked.
TEST(MonthHolder, KeepsTheWeeksRecordSkinsByNameAndGemsUntilSomethingIsBought) {
    const auto copy = [](const char* id, const char* week, float weekRecord, std::vector<const char*> skins, int gems) {
        Json record = Copy(id, 300);
        record["TargetWeeklyLeaderboardTime"] = week;
        record["EndlessModeRecord"] = weekRecord;
        record["BottlesStates"] = Json::array();
        for (const char* skin : skins) record["BottlesStates"].push_back({{"bottleType", skin}, {"isUnlocked", true}});
        record["Gems"] = gems;
        return record;
    };
    Holder phone("phone");
    EXPECT_THAT(phone.See(copy("first", "2027-03-08", 200, {"Cola"}, 220)), IsEmpty());
    const std::string lost = phone.See(copy("second", "2027-03-08", 0, {"Milk"}, 145));
    EXPECT_THAT(lost, HasSubstr("a record of 0 for the week to 2027-03-08 where it was 200"));
    EXPECT_THAT(lost, HasSubstr("no skin \"Cola\""));
    EXPECT_THAT(lost, HasSubstr("145 gems where 220 were"));
    EXPECT_THAT(phone.See(copy("next week", "2027-03-15", 0, {"Cola", "Milk"}, 145)), IsEmpty())
        << "a new week starts at 0";
    EXPECT_THAT(phone.See(copy("saved before buying", "2027-03-15", 0, {"Cola", "Milk"}, 145), 1), IsEmpty());
    EXPECT_THAT(phone.See(copy("bought", "2027-03-15", 0, {"Cola", "Milk"}, 45), 1), IsEmpty());
    EXPECT_THAT(phone.See(copy("later", "2027-03-15", 0, {"Cola", "Milk"}, 40), 1), HasSubstr("40 gems where 45 were"));
}

// The bot won the fourth level while the game's copy was of version 7: a copy saved before the win may still arrive.
TEST(MonthHolder, HoldsWhatTheBotWonFromTheNextVersionOn) {
    const auto copy = [](const char* id, int version, int levels) {
        Json record = Copy(id, 100, levels);
        record["Metadata"]["SaveVersion"] = version;
        return record;
    };
    Holder phone("phone");
    EXPECT_THAT(phone.See(copy("start", 6, 3)), IsEmpty());
    Holdings won;
    won.progress["House"] = 4;
    phone.Earn(won, 7);
    EXPECT_THAT(phone.See(copy("saved before the win", 7, 3)), IsEmpty());
    EXPECT_THAT(phone.See(copy("lost the win", 8, 3)), HasSubstr("3 levels of House where 4 were"));
}

Json Placed(const char* range) {
    return {{"sink", "analytics"},
            {"name", "endless_block_reached"},
            {"params", {{"block_id", "milestone"}, {"block_start_distance_range", range}}}};
}

// A milestone placed again after the first, as a reset after the tutorial's rooms would place it.
TEST(MonthMilestones, EachLiesBeyondItsOwnIntervalsAndOffersItsLifeOnce) {
    MilestoneWatch watch;
    const Json start = {{"sink", "analytics"}, {"name", "level_start"}, {"params", Json::object()}};
    const Json offer = {{"sink", "analytics"}, {"name", "endless_milestone_reward"}, {"params", Json::object()}};
    EXPECT_THAT(watch.See(start), IsEmpty());
    EXPECT_THAT(watch.See(Placed("050_059")), IsEmpty());
    EXPECT_THAT(watch.See(offer), IsEmpty());
    EXPECT_THAT(watch.See(Placed("090_099")), HasSubstr("milestone 2 of the run begins within 090_099 m"));
    EXPECT_THAT(watch.See(offer), HasSubstr("offers its milestone reward 2 times"));
    EXPECT_THAT(watch.See(start), IsEmpty());
    EXPECT_THAT(watch.See(Placed("050_059")), IsEmpty()) << "a new run";
    EXPECT_THAT(watch.See(Placed("100_109")), IsEmpty());
}

}  // namespace
}  // namespace playtest
