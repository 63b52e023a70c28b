/*
 * Tests the simulated endless-mode leaderboard and the weekly payout on one shared player record.
 * The fixture puts ten opponents at fixed distances, so the player's own distance decides the
 * place, and the effect of an event can be read from which opponents moved. The board ranks and
 * moves them, while the weekly cycle, built on the same board, goes by the clock. A test therefore
 * ends a week by moving the wall clock past the deadline and asking for the date again; prizes
 * arrive through OnRewardPaid and gather in paid.
 */
#include <gmock/gmock.h>

#include "engine/core/names.h"
#include "game/data/bottles_settings.h"
#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "support/progression_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Opponent "1" stands at 1000 m, "2" at 900 m and so on, far enough apart that growing once changes no place.
class Leaderboard : public support::ProgressionTest {
protected:
    Leaderboard() {
        staticData.Load();
        gameData.GameModesService().SetModePlayed(GameMode::Endless);
        gameData.LeaderboardService().SetPlayerNickname("Me");
        Record().TargetWeeklyLeaderboardTime = At("2027-03-05T12:00:00Z");
        LineUpOpponents();
        cycle.OnRewardPaid.Subscribe(&owner, [this](const WeeklyReward& reward) { paid.push_back(reward); });
        using enum EBottleType;
        // The default bottle, Bottle1 and the ad bottle below are here to be passed over: the
        // first-place test expects none of them as a prize.
        for (const EBottleType type : {BottleDefault, Bottle1, Bottle2, Bottle3})
            bottles.bottleList.push_back({.bottleType = type, .groupType = EBottleGroupType::ForCurrency});
        bottles.bottleList.push_back({.bottleType = NonBottle1, .groupType = EBottleGroupType::ForAds});
        bottles.bottleList.push_back({.bottleType = UniqueSkin2, .groupType = EBottleGroupType::UniqueSkins});
    }

    // Puts back the distances only. What the record holds about each opponent's growth during the
    // day stays, and the test of the daily cap relies on that.
    void LineUpOpponents() {
        Opponents().clear();
        for (int place = 1; place <= 10; ++place) Opponents()[std::to_string(place)] = Start(place);
    }
    // Whole hundreds are exact in a float, so Grown may compare with !=.
    static float Start(int place) { return 1100.0f - 100.0f * static_cast<float>(place); }
    std::map<std::string, float>& Opponents() { return Record().EndlessOpponents; }
    // Gives the names of the opponents that left their starting distance, not the places they hold
    // now. The lookup adds a missing name at 0 m, which then counts as moved, so the names must
    // still be 1 to 10.
    std::vector<int> Grown() {
        std::vector<int> places;
        for (int place = 1; place <= 10; ++place)
            if (Opponents()[std::to_string(place)] != Start(place)) places.push_back(place);
        return places;
    }
    // Zeroing the stored record first lets a test rank a shorter distance than before, such as 550
    // after 651. IsNewEndlessRecord is called here to store the record; its answer is not used.
    void Rank(float record) {
        gameData.EndlessMode().SetEndlessModeRecord(0);
        gameData.EndlessMode().IsNewEndlessRecord(record);
        board.SortPlayers();
    }
    // The first GetWeeklyDate gives the deadline, the clock then goes one second past it, and the
    // second call notices this and closes the week. The old record needs no clearing, since
    // closing the week sets it to 0.
    void EndWeekWith(float record) {
        LineUpOpponents();
        gameData.EndlessMode().IsNewEndlessRecord(record);
        Time::SetWallClock(cycle.GetWeeklyDate() + 1s);
        cycle.GetWeeklyDate();
    }

    BottlesSettings bottles;
    LeaderboardSimulation board{gameData, {"Ann", " ", "Bob", "Ann", "Me", "BOT_05"}};
    // Built while the bottle list is still empty; the constructor's body fills the list
    // afterwards.
    WeeklyCycle cycle{gameData, notifications, bottles, board};
    std::vector<WeeklyReward> paid;
};

// Of the six names the blank one, the second Ann and the player's own Me drop out. Ann, Bob and
// BOT_05 remain, and seven bots fill the rest: 04, then 06 to 11, as 05 is taken. The map sorts by
// bytes, which puts BOT before Bob.
TEST_F(Leaderboard, SeedingAndTheResetBothGiveTenOpponentsFromAPoorListOfNames) {
    Opponents().clear();
    for (const auto fill : {&LeaderboardSimulation::SortPlayers, &LeaderboardSimulation::ResetLeaderboard}) {
        (board.*fill)();
        std::vector<std::string> names;
        for (const auto& [name, distance] : Opponents()) names.push_back(name);
        EXPECT_THAT(names, ElementsAre("Ann", "BOT_04", "BOT_05", "BOT_06", "BOT_07", "BOT_08", "BOT_09", "BOT_10",
                                       "BOT_11", "Bob"));
        EXPECT_THAT(board.Rows()[0].distance, AllOf(Ge(144), Le(147.5)));
        for (int i = 1; i < 10; ++i) EXPECT_NEAR(board.Rows()[i].distance, board.Rows()[i - 1].distance * 0.9, 1.1);
    }
    // 5.9 is cut to 5, and 5 and 4 are taken, so the count goes down to 3. With 2 and 1 both taken
    // it does not end at 0 but above them, at 4.
    EXPECT_EQ(LeaderboardSimulation::GetNextUniqueDistance(5.9f, {5, 4}), 3);
    EXPECT_EQ(LeaderboardSimulation::GetNextUniqueDistance(2, {2, 1}), 4);
}

TEST_F(Leaderboard, NothingIsSeededBeforeTheFirstEndlessRun) {
    // An empty save also drops the mark that the fixture set for a played endless mode.
    gameData.SetData({});
    board.SortPlayers();
    EXPECT_TRUE(Opponents().empty());
}

TEST_F(Leaderboard, RanksThePlayerAndMarksEachChangeOfPlace) {
    using enum ERankChange;
    // One past the last place, so that entering the board at place 10 counts as a move up.
    Record().LastPlayerPosition = 11;
    // A tie goes to the player: 100 m takes place 10 from the opponent who also has 100. 650.9
    // lies between 700 and 600, hence place 5, and its row shows 650.
    const struct {
        float record;
        int place;
        ERankChange change;
    } steps[] = {{100, 10, Up}, {650.9f, 5, Up}, {651, 5, None}, {550, 6, Down}, {950, 2, Up}, {650, 5, Down}};
    for (const auto& step : steps) {
        Rank(step.record);
        ASSERT_EQ(board.PlayerPlace(), step.place) << step.record;
        EXPECT_EQ(board.Rows()[step.place - 1].change, step.change) << step.record;
        EXPECT_EQ(board.Rows()[step.place - 1].distance, std::trunc(step.record));
    }
    // 99 m is short of the last opponent's 100 m. Falling off the board leaves the remembered
    // place at 5.
    Rank(99);
    EXPECT_EQ(board.PlayerPlace(), std::nullopt);
    EXPECT_EQ(Record().LastPlayerPosition, 5);
}

TEST_F(Leaderboard, AnOpponentWithThePlayersNameIsNotThePlayer) {
    gameData.LeaderboardService().SetPlayerNickname("9");
    Rank(950);
    EXPECT_EQ(std::ranges::count_if(board.Rows(), &LeaderboardRow::IsPlayer), 1);
    EXPECT_EQ(Record().LastPlayerPosition, 2);
}

TEST_F(Leaderboard, ALeaderIsChased) {
    Rank(2000);
    // 98 % of the player's 2000 m.
    EXPECT_FLOAT_EQ(Opponents()["1"], 1960);
    EXPECT_THAT(Grown(), ElementsAre(1, 7, 8, 9));  // who stand at the places 2, 8, 9 and 10
}

TEST_F(Leaderboard, EverySecondEventMovesItsOwnPlacesOn) {
    using Board = LeaderboardSimulation;
    const struct {
        void (Board::*update)();
        int first, last, count;
        float least, most;
    } cases[] = {{&Board::Update2And3Position, 2, 3, 2, 1, 4},
                 {&Board::Update8And10Position, 8, 10, 1, 2, 10},
                 {&Board::Update5And10Position, 5, 10, 2, 2, 5},
                 {&Board::Update5And9Position, 5, 9, 2, 1, 2}};
    for (const auto& c : cases) (board.*c.update)();  // without a record these do not even count
    // 50 m earns no place, so each opponent's name is also its place.
    Rank(50);
    for (const auto& c : cases) {
        // The picked places and the growth may differ from round to round, so several rounds test
        // the bounds. The first call of each pair must move nobody.
        for (int round = 0; round < 8; ++round) {
            LineUpOpponents();
            (board.*c.update)();
            EXPECT_THAT(Grown(), ElementsAre());
            (board.*c.update)();
            EXPECT_EQ(std::ssize(Grown()), c.count);
            for (const int place : Grown()) {
                EXPECT_THAT(place, AllOf(Ge(c.first), Le(c.last)));
                EXPECT_THAT(Opponents()[std::to_string(place)] / Start(place) * 100 - 100,
                            AllOf(Ge(c.least), Le(c.most)));
            }
        }
    }
}

TEST_F(Leaderboard, GrowthSkipsThePlayerAndStopsAtTheDailyCapUntilMidnight) {
    const auto winTwice = [&] {
        LineUpOpponents();
        board.Update2And3Position();
        board.Update2And3Position();
        return Grown();
    };
    // The player holds place 2 and opponent 2 stands third, so of the places 2 and 3 only that one
    // can grow.
    Rank(950);
    EXPECT_THAT(winTwice(), ElementsAre(2));
    // 34.9 is just under the cap, so one more growth is allowed. It adds at least 1, and the next
    // pair of events then moves nobody.
    Record().EndlessOpponentResults2["2"] = 34.9f;
    EXPECT_THAT(winTwice(), ElementsAre(2));
    EXPECT_THAT(winTwice(), ElementsAre());
    SetClock("2027-03-02T00:00:01Z");
    EXPECT_THAT(winTwice(), ElementsAre(2));
}

TEST_F(Leaderboard, TheWeekEndsOnFridayAtLocalNoon) {
    SetZone(support::kCentralEurope);
    // Times without a Z are local. Local noon is 11:00Z in winter, but 10:00Z in the last case,
    // where the clocks go forward before that Friday. One minute past noon on a Friday already
    // belongs to the next week.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-03-01T09:00:00", "2027-03-05T11:00:00Z"}, {"2027-03-05T11:59:00", "2027-03-05T11:00:00Z"},
        {"2027-03-05T12:01:00", "2027-03-12T11:00:00Z"}, {"2027-03-07T00:00:00", "2027-03-12T11:00:00Z"},
        {"2027-03-27T23:00:00", "2027-04-02T10:00:00Z"},
    };
    for (const auto& [now, reset] : cases) EXPECT_EQ(NextWeeklyReset(At(now)).ToString(), reset) << now;

    EXPECT_EQ(FormatResetTimer(27h), "Reward & reset - 1d 3 h");
    EXPECT_EQ(FormatResetTimer(24h - 1ms), "Reward & reset - 23h 59m 59s");
}

TEST_F(Leaderboard, AClockPutBackDoesNotStretchTheWeek) {
    gameData.GameModesService().UnlockGameMod(GameMode::Endless);
    notifications.Init();
    // The stored deadline is now more than two weeks ahead; Init has to pull it back to the coming
    // Friday.
    SetClock("2027-02-15T09:00:00Z");
    cycle.Init();
    EXPECT_EQ(cycle.GetWeeklyDate(), At("2027-02-19T12:00:00Z"));
    EXPECT_THAT(Reminders(), Contains("2027-02-19T12:00"));
}

TEST_F(Leaderboard, AWeekPaysByPlaceAndStartsAnew) {
    std::vector<AchievementsType> steps;
    gameData.AchievementService().AchievementStep.Subscribe(&owner, [&](auto type, int) {
        if (EnumName(type).starts_with("ClaimLeaderboard")) steps.push_back(type);
    });
    // A week without a record pays nothing, not even the 50 gems for an unplaced player.
    EndWeekWith(0);
    EXPECT_TRUE(paid.empty());

    // Place 0 stands for a player below all ten. 800 ties with opponent 3 and takes third place,
    // while 999 stays behind the leader's 1000.
    const struct {
        float record;
        int place, gems;
    } cases[] = {{99, 0, 50}, {100, 10, 200}, {450, 7, 300}, {800, 3, 400}, {999, 2, 500}};
    for (const auto& c : cases) {
        const int before = Record().Gems;
        EndWeekWith(c.record);
        // Asking again in the same new week must not pay twice.
        cycle.GetWeeklyDate();
        EXPECT_EQ(Record().Gems - before, c.gems);
        EXPECT_EQ(paid.back().place, c.place);
        EXPECT_EQ(paid.back().distance, c.record);
        EXPECT_EQ(paid.back().bottle, nullptr);
        EXPECT_EQ(Record().EndlessModeRecord, 0);
        EXPECT_FALSE(Opponents().contains("1"));
    }
    EXPECT_THAT(steps, ElementsAre(AchievementsType::ClaimLeaderboardThirdPlace,
                                   AchievementsType::ClaimLeaderboardSecondPlace));
}

TEST_F(Leaderboard, FirstPlaceWinsTheSkinThatWasShownUntilNoneIsLeft) {
    std::vector<EBottleType> won;
    while (const BottleData* shown = cycle.GetFirstPlaceBottleReward()) {
        // Ends the loop if a prize is shown again after it was won; only three skins can be.
        ASSERT_LT(won.size(), 3u);
        // The prize must stay the same however often it is looked at, since the player is promised
        // what was shown.
        for (int look = 0; look < 8; ++look) EXPECT_EQ(cycle.GetFirstPlaceBottleReward(), shown);
        EndWeekWith(1000);
        EXPECT_EQ(paid.back().bottle, shown);
        EXPECT_TRUE(gameData.BottleService().IsBottleUnlocked(shown->bottleType));
        won.push_back(shown->bottleType);
    }
    using enum EBottleType;
    EXPECT_THAT(won,
                testing::AnyOf(ElementsAre(UniqueSkin2, Bottle2, Bottle3), ElementsAre(UniqueSkin2, Bottle3, Bottle2)));
    // With no skin left first place still pays its gems: three weeks with a skin and this one make
    // 4 * 500.
    EndWeekWith(1000);
    EXPECT_EQ(Record().Gems, 4 * 500);
}

}  // namespace
}  // namespace game
