/*
 * Checks the daily leaderboard growth, kept per group and player name, and the setters for
 * nickname and distance. The zone and clock set by the test decide which local day a result
 * belongs to.
 */
#include "game/data/leaderboard_service.h"

#include "support/progression_test.h"

namespace game {
namespace {

using LeaderboardServiceTest = support::ProgressionTest;

TEST_F(LeaderboardServiceTest, GrowthAddsUpPerGroupUntilLocalMidnight) {
    ILeaderboardService& board = gameData.LeaderboardService();
    SetZone("EST5");
    EXPECT_EQ(board.PlayerResultToday(1, "Ada"), 0);
    for (const int group : {0, 1, 1, 5, 6}) board.UpdatePlayerResultToday(group, "Ada", 2);

    // EST5 is UTC-5, so 05:00Z is local midnight and this is the last second of the day. Groups 0
    // and 6 store nothing.
    SetClock("2027-03-02T04:59:59Z");
    const float expected[] = {0, 4, 0, 0, 0, 2, 0};
    for (int group = 0; group <= 6; ++group) EXPECT_EQ(board.PlayerResultToday(group, "Ada"), expected[group]) << group;

    SetClock("2027-03-02T05:00:00Z");
    const int saved = saves;
    EXPECT_EQ(board.PlayerResultToday(5, ""), 0);
    board.UpdatePlayerResultToday(5, "", 2);
    EXPECT_EQ(saves, saved) << "a row without a name is nobody's";
    // Yesterday's row outlives the calls without a name; the next read with one clears it, even
    // though it asks for another group.
    EXPECT_THAT(Record().EndlessOpponentResults5, testing::ElementsAre(std::pair("Ada", 2)));
    EXPECT_EQ(board.PlayerResultToday(1, "Ada"), 0);
    EXPECT_TRUE(Record().EndlessOpponentResults5.empty());
}

TEST_F(LeaderboardServiceTest, TheDefaultNicknameAndADistanceOfNothingDoNotCount) {
    ILeaderboardService& board = gameData.LeaderboardService();
    EXPECT_FALSE(board.IsPlayerNicknameSet());
    board.SetPlayerNickname("player");
    EXPECT_TRUE(board.IsPlayerNicknameSet());

    board.SetNewPlayerDistance("Ada", 12.5f);
    board.SetNewPlayerDistance("Ada", 0);
    EXPECT_EQ(board.GetLeaderboardNicknameByDistance(12.5f), "Ada");
    // The nickname and the 12.5 are saved; the distance of 0 is not.
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace game
