/*
 * Tests the rules around challenges: best results, which challenges open, and lives that refill
 * with time. Saved state is set through Record() before the service under test acts on it, and the
 * clock or the stored date is moved to imitate absence. Effects are read back from the challenge
 * service and from the scheduled reminders.
 */
#include "game/progression/challenges/challenges_unlock_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/progression/challenges/reward_service.h"
#include "support/progression_test.h"

namespace game {
namespace {

using support::RunFrames;
using support::RunSeconds;
using testing::ElementsAre;
using testing::IsEmpty;

class ChallengesTest : public support::ProgressionTest {
protected:
    ChallengesTest() { staticData.Load(); }

    void Win(int id) { challenges.SetBestResultForChallenge(id, 10, 10, false, ChallengeType::Time); }

    LivesService& StartLives() {
        // Each call replaces the service, like a restart on the same saved data.
        lives = std::make_unique<LivesService>(gameData, notifications);
        lives->Init();
        RunFrames(1);
        return *lives;
    }

    IChallengeService& challenges = gameData.ChallengeService();
    ChallengesUnlockService unlocks{staticData, gameData, notifications};
    std::unique_ptr<LivesService> lives;
};

TEST_F(ChallengesTest, ALaterWinIsARecordOnlyWhereItsTypeMeasuresTheImprovement) {
    using enum ChallengeType;
    // Each case starts from 12 seconds and 8 jumps. A value the type does not measure is neither
    // judged nor stored, so Jumps with time 1 keeps 12. For TimeAndJumps one better value is
    // enough, and the two bests are kept apart: 11 and 9 leave 11 and 8.
    const struct {
        ChallengeType type;
        float time;
        int jumps;
        bool isRecord;
        float bestTime;
        int bestJumps;
    } cases[] = {
        {Time, 11, 1, true, 11, 8},          {Time, 12, 1, false, 12, 8},        {Jumps, 1, 7, true, 12, 7},
        {Jumps, 1, 9, false, 12, 8},         {TimeAndJumps, 11, 9, true, 11, 8}, {TimeAndJumps, 13, 7, true, 12, 7},
        {TimeAndJumps, 13, 8, false, 12, 8}, {None, 1, 1, false, 12, 8},
    };
    int id = 0;
    for (const auto& c : cases) {
        challenges.UnlockChallenge(++id);
        EXPECT_TRUE(challenges.SetBestResultForChallenge(id, 12, 8, false, c.type)) << id;
        EXPECT_EQ(challenges.SetBestResultForChallenge(id, c.time, c.jumps, false, c.type), c.isRecord) << id;
        EXPECT_EQ(challenges.GetBestTimeChallengeResult(id), c.bestTime) << id;
        EXPECT_EQ(challenges.GetBestJumpChallengeResult(id), c.bestJumps) << id;
    }
    EXPECT_THAT(challenges.UnfinishedChallenges(), IsEmpty());
}

TEST_F(ChallengesTest, NormalOnesOpenByTheWeeklyRecordAndHardOnesByAWin) {
    // The all-time record of 900 opens nothing; only the current one counts, and 49.9 is too low.
    Record().EndlessModeRecordEver = 900;
    Record().EndlessModeRecord = 49.9f;
    EXPECT_FALSE(unlocks.TryUnlockChallenges());
    EXPECT_FALSE(challenges.ChallengesUnlocked());

    bool normal = false;
    bool hard = true;
    Record().EndlessModeRecord = 100;
    EXPECT_TRUE(unlocks.TryUnlockChallenges(normal, hard));
    EXPECT_TRUE(normal && !hard && challenges.ChallengesUnlocked() && challenges.IsNotificationNeeded());
    EXPECT_THAT(Reminders(), ElementsAre("2027-03-01T13:00"));
    EXPECT_FALSE(unlocks.TryUnlockChallenges());
    challenges.SetAllUnlockedToNotified();
    EXPECT_FALSE(challenges.IsNotificationNeeded());

    Win(2);
    Win(4);
    EXPECT_TRUE(unlocks.TryUnlockChallenges(normal, hard));
    EXPECT_TRUE(!normal && hard);
    // The wins of 2 and 4 open 5 and 7. Winning alone does not put a challenge on this list: 4 is
    // missing.
    EXPECT_THAT(challenges.UnlockedChallenges(), ElementsAre(1, 2, 5, 7));
}

TEST_F(ChallengesTest, AHardOneWithoutATableEntryNeverOpens) {
    // With a single table entry, only the first hard challenge has a win to wait for.
    Record().HardChallengesUnlockIds = {2};
    for (int id = 0; id <= 4; ++id) Win(id);
    unlocks.TryUnlockChallenges();
    EXPECT_THAT(challenges.UnlockedChallenges(), ElementsAre(5));
}

TEST_F(ChallengesTest, SpentLivesComeBackOneEveryFiveMinutes) {
    std::vector<int> counts;
    StartLives().OnHealthValueChanged.Subscribe(&owner, [&](int count) { counts.push_back(count); });
    RunSeconds(1);
    lives->HealthCount(-3);
    // Two lives left set no reminder yet.
    EXPECT_THAT(Reminders(), IsEmpty());
    lives->HealthCount(-1);
    lives->HealthCount(-7);
    EXPECT_THAT(Reminders(), ElementsAre("2027-03-01T09:20"));

    RunSeconds(299);
    EXPECT_NEAR(ToSeconds(lives->HealthTimer()), 1, 0.5);
    EXPECT_EQ(challenges.ChallengeHealth(), 0);
    RunSeconds(2);
    // One life is back at about 09:05, and the four still missing take 20 minutes.
    EXPECT_THAT(Reminders(), ElementsAre("2027-03-01T09:25"));
    lives->HealthCount(9);
    EXPECT_THAT(counts, ElementsAre(2, 1, 0, 1, 5));
}

TEST_F(ChallengesTest, LivesCatchUpOnTheAbsence) {
    // In the third case 120 of the 500 seconds finish one life and 300 another; the last 80 come
    // off the next 300, leaving 220. With full lives the timer rests. An oversized timer is first
    // cut to 300, hence 300 - 100 = 200.
    const struct {
        int lives;
        float timer;
        int away;
        int livesAfter;
        float timerAfter;
        const char* reminder;
    } cases[] = {
        {5, 17, 900, 5, 17, nullptr},
        {4, 10, 1200, 5, 10, nullptr},
        {1, 120, 500, 3, 220, nullptr},
        {0, 120, 50, 0, 70, "2027-03-01T09:21"},
        {0, 120, 130, 1, 290, "2027-03-01T09:19"},
        {3, 120, -86'400, 3, 120, nullptr},  // the clock was set back
        {3, 1e30f, 100, 3, 200, nullptr},    // a damaged record
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away);
        // Clears the previous case's reminder so that it cannot show up in this one.
        notifications.CancelAllNotifications();
        Record().ChallengeHealth = c.lives;
        Record().ChallengeHealthTimer = c.timer;
        Record().ChallengeHealthDateTime = DateTime::Now() - std::chrono::seconds(c.away);
        StartLives();
        EXPECT_EQ(challenges.ChallengeHealth(), c.livesAfter);
        EXPECT_NEAR(challenges.ChallengeHealthTimer(), c.timerAfter, 0.1);
        EXPECT_EQ(Reminders(), c.reminder ? std::vector<std::string>{c.reminder} : std::vector<std::string>{});
    }
}

TEST_F(ChallengesTest, TheChangeToSummerTimeGivesNoLives) {
    SetZone(support::kCentralEurope);
    // Two real minutes pass, but local time jumps from 01:59 to 03:01. Counting by local time
    // would refill all lives; by real time the timer only falls from 300 to 180.
    SetClock("2027-03-28T00:59:00Z");
    StartLives();
    RunFrames(2);
    lives->HealthCount(-5);
    SetClock("2027-03-28T01:01:00Z");
    StartLives();
    EXPECT_EQ(challenges.ChallengeHealth(), 0);
    EXPECT_NEAR(challenges.ChallengeHealthTimer(), 180, 0.1);
}

TEST(RewardService, AChapterPaysAMultipleOfItsChallengesRoundedDown) {
    RewardService rewards;
    EXPECT_EQ(rewards.GetChapterGemReward(false), 200);
    rewards.SetChapterReward(1.25f);
    // 150 times 1.25 is 187.5, and the fraction is dropped.
    EXPECT_EQ(rewards.GetChapterGemReward(true), 187);
}

}  // namespace
}  // namespace game
