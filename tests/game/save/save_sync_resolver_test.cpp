/*
 * Checks how SaveSyncResolver::Evaluate chooses between a cloud save and a device save, using
 * hand-built GameDataDto pairs. The cloud copy is the first argument and the device copy the
 * second. Versions and identities tell which copy changed since the last synchronisation; where
 * both did, or no base is known, progress is compared, and a lead on each side gives Conflict.
 * Tables build a fresh pair for each row, so no row affects the next.
 */
#include "game/save/save_sync_resolver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "game/data/game_data_dto.h"

namespace game {
namespace {

using enum ESaveSyncDecision;

// A base of 0 marks a copy that was never synchronised. The metres go into the week's record only,
// so a test that needs a best run ever sets EndlessModeRecordEver itself.
GameDataDto Copy(int version, int base = 0, float metres = 0) {
    GameDataDto copy;
    copy.Metadata.SaveVersion = version;
    copy.Metadata.BaseVersion = base;
    copy.EndlessModeRecord = metres;
    return copy;
}

TEST(SaveSyncResolver, VersionsDecideWhenOneCopyMovedOnAndProgressWhenBothDid) {
    // With 7 from 5 against 5 only the device moved on, so it wins despite the cloud's 90 m. With
    // 7 from 5 against 9 both did, and the 90 m decide. At equal progress, 4 against 4 keeps the
    // device's copy and 4 against 5 takes the higher version. NaN compares false with everything,
    // so it must end in Conflict rather than pass for a tie.
    const struct {
        int local, base, cloud;
        float localMetres, cloudMetres;
        ESaveSyncDecision expected;
    } cases[] = {
        {7, 5, 5, 0, 90, UseLocal}, {5, 5, 9, 90, 0, UseCloud}, {5, 5, 5, 0, 90, Synchronized},
        {7, 5, 9, 90, 0, UseLocal}, {9, 5, 7, 0, 90, UseCloud}, {0, 0, 0, 0, 90, UseCloud},
        {4, 0, 4, 0, 0, UseLocal},  {4, 0, 5, 0, 0, UseCloud},  {7, 5, 9, NAN, 0, Conflict},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaveSyncResolver::Evaluate(Copy(c.cloud, 0, c.cloudMetres), Copy(c.local, c.base, c.localMetres)),
                  c.expected)
            << c.local << " from " << c.base << " against " << c.cloud;
    }
}

// Each device counts its own saves, so another device's copy can carry the very numbers of the one synchronised with.
TEST(SaveSyncResolver, TheIdentityOfTheCloudCopyTellsWhetherItMovedOn) {
    const struct {
        int local;
        const char *base, *cloud;
        ESaveSyncDecision expected;
    } cases[] = {
        {5, "a", "a", Synchronized}, {5, "a", "b", UseCloud}, {5, "a", "", UseCloud},
        {7, "a", "a", UseLocal},     {7, "a", "b", Conflict}, {5, "", "b", Synchronized},
    };
    for (const auto& c : cases) {
        // The cloud leads by 90 m and the device by a House level, so comparing progress could
        // only give Conflict. Any other answer comes from the versions and identities.
        GameDataDto cloud = Copy(5, 0, 90);
        cloud.Metadata.SaveId = c.cloud;
        GameDataDto local = Copy(c.local, 5);
        local.Metadata.BaseId = c.base;
        local.CurrentProgress[WorldType::House] = 1;
        EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, local), c.expected)
            << c.local << " from " << c.base << " against " << c.cloud;
    }
}

// A device killed before its upload was answered finds its own older copy in the cloud, from before the week's reset.
TEST(SaveSyncResolver, TheWeeklyResetDoesNotPutAnOlderCopyAhead) {
    // Both copies moved on from 223, so progress decides. The device's 0 m against 4.7 m is no
    // step back, because its target time is seven days later and the 0 belongs to a new week.
    GameDataDto local = Copy(228, 223, 0);
    local.EndlessModeRecordEver = 4.7f;
    local.Gems = 2200;
    GameDataDto cloud = Copy(224, 0, 4.7f);
    cloud.EndlessModeRecordEver = 4.7f;
    local.TargetWeeklyLeaderboardTime = cloud.TargetWeeklyLeaderboardTime + std::chrono::days(7);
    EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, local), UseLocal);

    // Equal gems rule out a lead there, so the best run of 9 against 4.7 decides; being a week
    // later does not by itself put the device ahead.
    cloud.EndlessModeRecordEver = 9;
    cloud.Gems = local.Gems;
    EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, local), UseCloud);
    local.EndlessModeRecordEver = NAN;
    EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, local), Conflict);
}

TEST(SaveSyncResolver, CopiesThatAreEachAheadInSomethingConflict) {
    // Each entry gives the cloud one kind of progress against the device's 90 m. A kind that the
    // resolver did not compare would yield UseLocal here.
    void (*const advances[])(GameDataDto&) = {
        [](GameDataDto& copy) { copy.CurrentLevel = 1; },
        [](GameDataDto& copy) { copy.UnlockedChallenges = {1}; },
        [](GameDataDto& copy) { copy.CurrentProgress[WorldType::Park] = 1; },
        [](GameDataDto& copy) { copy.TowerJumpLevelResults[0] = 1; },
        [](GameDataDto& copy) {
            copy.BottlesStates = {{EBottleType::Bottle1, true}};
        },
    };
    for (const auto advance : advances) {
        GameDataDto cloud = Copy(9);
        advance(cloud);
        EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, Copy(7, 5, 90)), Conflict);
    }
}

// The cloud's copy holds its week's 200 m and 3 levels; the device's, never synchronised, holds 5 levels and a best
// run of 300 m in some earlier week. A device's copy of the week before holds nothing of the cloud's week.
TEST(SaveSyncResolver, TheWeeksRecordCountsBetweenCopiesOfTheSameWeek) {
    // One week later, the device's 0 m is not held against the cloud's 200 m and the best run
    // counts instead: 300 beats 200, but 150 does not and clashes with the device's lead in
    // levels.
    const struct {
        int weeksLater;
        float localWeek, localEver;
        ESaveSyncDecision expected;
    } cases[] = {
        {0, 0, 300, Conflict}, {0, 200, 300, UseLocal}, {0, 199, 300, Conflict}, {1, 0, 300, UseLocal},
        {1, 0, 150, Conflict}, {-1, 0, 300, Conflict},  {0, NAN, 300, Conflict},
    };
    for (const auto& c : cases) {
        GameDataDto cloud = Copy(4, 0, 200);
        cloud.EndlessModeRecordEver = 200;
        cloud.CurrentProgress[WorldType::House] = 3;
        cloud.TargetWeeklyLeaderboardTime = *engine::DateTime::Parse("2027-03-01T00:00:00Z");
        GameDataDto local = Copy(6, 0, c.localWeek);
        local.EndlessModeRecordEver = c.localEver;
        local.CurrentProgress[WorldType::House] = 5;
        local.TargetWeeklyLeaderboardTime = cloud.TargetWeeklyLeaderboardTime + std::chrono::days(7 * c.weeksLater);
        EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, local), c.expected)
            << c.localWeek << " m this week, " << c.weeksLater << " weeks later";
    }
}

// The cloud's copy won a level and has 145 gems; the device's earned 100 gems more.
TEST(SaveSyncResolver, GemsCountWhereBothCopiesChangedSinceTheyAgreed) {
    // Gems weigh in only for 7 from 5 against 9, where 220 against 145 opposes the cloud's level.
    // With 5 from 5 the device has not changed, and with base 0 there is no agreed state to
    // measure from, so 220 gems lose.
    const struct {
        int local, base, localGems;
        ESaveSyncDecision expected;
    } cases[] = {
        {7, 5, 220, Conflict}, {7, 5, 145, UseCloud}, {7, 5, 100, UseCloud},
        {5, 5, 220, UseCloud}, {7, 0, 220, UseCloud},
    };
    for (const auto& c : cases) {
        GameDataDto cloud = Copy(9);
        cloud.Gems = 145;
        cloud.CurrentProgress[WorldType::House] = 1;
        GameDataDto local = Copy(c.local, c.base);
        local.Gems = c.localGems;
        EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, local), c.expected)
            << c.localGems << " gems, " << c.local << " from " << c.base;
    }
}

TEST(SaveSyncResolver, SkinsCountByName) {
    using enum EBottleType;
    // In the last row BottleDefault gives the cloud no lead, so the result is the one that equal
    // copies of equal version get.
    const struct {
        std::vector<EBottleType> local, cloud;
        ESaveSyncDecision expected;
    } cases[] = {
        {{Bottle1}, {Bottle2}, Conflict},
        {{Bottle1, Bottle2}, {Bottle2}, UseLocal},
        {{Bottle2}, {Bottle1, Bottle2}, UseCloud},
        {{Bottle1, Bottle1}, {Bottle1, BottleDefault}, UseLocal},
    };
    for (const auto& c : cases) {
        GameDataDto cloud = Copy(4);
        GameDataDto local = Copy(4);
        for (const EBottleType skin : c.cloud) cloud.BottlesStates.push_back({skin, true});
        for (const EBottleType skin : c.local) local.BottlesStates.push_back({skin, true});
        // The subtraction yields the row's index, which works only while c is a reference into the
        // array.
        EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, local), c.expected) << "case " << &c - cases;
    }
}

TEST(SaveSyncResolver, CopiesOfDifferentOwnersAlwaysConflict) {
    // Versions 5, 5 and 5 would otherwise mean Synchronized, so the Conflict comes from the owner
    // alone.
    GameDataDto cloud = Copy(5);
    cloud.Metadata.OwnerId = "";
    EXPECT_EQ(SaveSyncResolver::Evaluate(cloud, Copy(5, 5)), Conflict);
}

}  // namespace
}  // namespace game
