/*
 * Builds tables of random levels from numbered rooms and checks the rules each level keeps: its
 * length, no room twice, a gentle opening early on and no barred succession. The same seed must
 * give the same table.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/play/world/endless_settings.h"
#include "playtest/tables/random_levels_builder.h"

namespace playtest {
namespace {

using namespace game;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Rooms "0", "1", ...: the first four are gentle, and "1" never follows "0".
RandomLevelTable BuildTable(int roomCount, uint64_t seed) {
    std::vector<RandomLevelsBuilder::Room> rooms;
    for (int i = 0; i < roomCount; ++i) rooms.push_back({std::to_string(i), i < 4});
    EndlessGenerationSettings successions;
    successions.BlockConnectionBlacklist = {{"0", "1"}};
    return RandomLevelsBuilder(rooms, successions, seed).Build();
}

TEST(RandomLevelsBuilder, DrawsDifferentLevelsFromEveryAllowedSuccession) {
    const RandomLevelTable table = BuildTable(12, 1);
    std::set<std::vector<int>> levels;
    std::set<std::pair<int, int>> successions;
    // The number of levels gathered so far serves as the index of the current one, which holds
    // while none repeats. A repeat would also leave the set short of 300 at the end.
    for (const auto& [rooms] : table) {
        EXPECT_THAT(rooms.size(), AllOf(Ge(3u), Le(levels.size() < 50 ? 4u : 5u)));
        EXPECT_EQ(std::set(rooms.begin(), rooms.end()).size(), rooms.size());
        EXPECT_TRUE(levels.size() >= 50 || rooms.front() < 4);
        for (size_t i = 1; i < rooms.size(); ++i) successions.emplace(rooms[i - 1], rooms[i]);
        levels.insert(rooms);
    }
    EXPECT_EQ(levels.size(), 300u);
    EXPECT_FALSE(successions.contains({0, 1}));
    EXPECT_TRUE(successions.contains({1, 0}));
}

TEST(RandomLevelsBuilder, TheSeedDecidesAndTooFewRoomsAreAnError) {
    EXPECT_EQ(BuildTable(12, 1), BuildTable(12, 1));
    EXPECT_NE(BuildTable(12, 1), BuildTable(12, 2));
    // Four rooms without repetition give at most 24 levels of three and 24 of four, 48 in all, far
    // from 300.
    EXPECT_THROW(BuildTable(4, 1), std::runtime_error);
}

}  // namespace
}  // namespace playtest
