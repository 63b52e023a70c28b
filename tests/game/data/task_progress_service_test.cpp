/*
 * Checks how daily task counts feed their weekly kinds, when a count stops, and how listeners,
 * distance measures, timed jumps and older records are handled. Updates go in through
 * ITaskProgressService, and results are read back as a daily and weekly pair or straight from the
 * record. Counts may depend on the local day or on game time, so the order of clock changes and
 * updates matters.
 */
#include "game/data/task_progress_service.h"

#include "support/progression_test.h"

namespace game {
namespace {

using enum ETaskType;
using support::RunSeconds;
using testing::ElementsAre;
using Progress = std::pair<int, int>;

class TaskProgressTest : public support::ProgressionTest {
protected:
    Progress DailyAndWeekly(ETaskType type) {
        return {tasks.GetDailyTaskCompletion(type), tasks.GetWeeklyTaskCompletion(TaskId(type) + "Weekly")};
    }

    void Measure(ETaskType type, float from, float to) {
        tasks.StartTracking(type, from);
        tasks.StopTracking(type, to);
    }

    ITaskProgressService& tasks = gameData.TaskProgressService();
};

TEST_F(TaskProgressTest, ADailyCountFeedsTheWeeklyKindUntilEachIsClaimed) {
    tasks.UpdateDailyTaskProgression(jump, 2);
    tasks.UpdateDailyTaskProgression(login, 1);
    tasks.UpdateDailyTaskProgression("noSuchKind", 1);
    EXPECT_THAT(Record().WeeklyTaskProgression, ElementsAre(std::pair("jumpWeekly", 2)));
    EXPECT_EQ(saves, 0);

    for (int twice = 0; twice < 2; ++twice) tasks.DailyTaskRewarded("jump");
    // The daily count is claimed at 2, so these 3 reach the weekly count alone, 2 + 3 = 5. Once
    // that is claimed too, further jumps change neither. Claiming the same task twice saves once.
    tasks.UpdateDailyTaskProgression(jump, 3);
    EXPECT_EQ(DailyAndWeekly(jump), Progress(2, 5));
    for (int twice = 0; twice < 2; ++twice) tasks.WeeklyTaskRewarded("jumpWeekly");
    tasks.UpdateDailyTaskProgression(jump, 3);
    EXPECT_EQ(DailyAndWeekly(jump), Progress(2, 5));
    EXPECT_EQ(saves, 2);

    for (const bool isDaily : {true, false, true, false}) tasks.SendTaskStartEvent("jump", isDaily);
    EXPECT_THAT(TakeNames(platform::ESink::Analytics),
                ElementsAre("dt_jump_done", "weekl_tjump_done", "dt_jump_start", "wt_jump_start"));
}

TEST_F(TaskProgressTest, SomeWeeklyKindsCountOncePerLocalDay) {
    SetZone("JST-9");
    // In UTC+9 these are 18:00 and 23:59:59 on one day and midnight of the next, so three starts
    // fall on two days. The daily count takes all three, while the weekly one of the first three
    // kinds rises once a day.
    for (const char* time : {"2027-03-01T09:00:00Z", "2027-03-01T14:59:59Z", "2027-03-01T15:00:00Z"}) {
        SetClock(time);
        for (const ETaskType type : {changeSkin, startHouse, startYard, startNewYork})
            tasks.UpdateDailyTaskProgression(type, 1);
    }
    for (const ETaskType type : {changeSkin, startHouse, startYard}) EXPECT_EQ(DailyAndWeekly(type), Progress(3, 2));
    EXPECT_EQ(DailyAndWeekly(startNewYork), Progress(3, 3));
}

TEST_F(TaskProgressTest, ListenersCannotBreakACount) {
    std::vector<std::string> heard;
    auto row = std::make_unique<Owner>();
    tasks.SubscribeToTask(jump, row.get(), [&] { heard.push_back("first"); });
    // While the first subscription lives, a second one for the same task is ignored. Destroying
    // its owner below frees the place.
    tasks.SubscribeToTask(jump, &owner, [&] { heard.push_back("ignored"); });
    tasks.UpdateDailyTaskProgression(jump, 1);

    row.reset();
    tasks.SubscribeToTask(jump, &owner, [&] {
        tasks.UnsubscribeToTask(jump);
        heard.push_back("successor");
        throw std::runtime_error("row");
    });
    tasks.OnDailyTaskProgressChanged.Subscribe(&owner,
                                               [](const std::string&, int) { throw std::runtime_error("badge"); });
    // The successor unsubscribes and throws during the first update, so it is heard once. The
    // badge listener throws in both, which makes three errors, and the counts still rise from 1 to
    // 3.
    for (int twice = 0; twice < 2; ++twice) tasks.UpdateDailyTaskProgression(jump, 1);
    EXPECT_THAT(heard, ElementsAre("first", "successor"));
    EXPECT_EQ(DailyAndWeekly(jump), Progress(3, 3));
    EXPECT_EQ(errors.Take().size(), 3u);
}

TEST_F(TaskProgressTest, AShortRunTakesNothingAwayAndAMeasureFromElsewhereAddsWhatItCovered) {
    Measure(jumpDistanceInEndlessMaxLives, 0, 120.9f);
    // A measure from 0 keeps the best result, so 8 leaves the 120 in place.
    Measure(jumpDistanceInEndlessMaxLives, 0, 8);
    EXPECT_EQ(DailyAndWeekly(jumpDistanceInEndlessMaxLives), Progress(120, 120));

    tasks.ResetDailiesData(false);
    Measure(jumpDistanceInEndlessMaxLives, 0, 30);
    EXPECT_EQ(DailyAndWeekly(jumpDistanceInEndlessMaxLives), Progress(30, 120));

    // A measure that starts at 30 adds the whole part of its length: 15.5 gives 15, so the daily
    // 30 becomes 45 and the weekly 120 becomes 135. Measuring both kinds does not add the 15
    // twice, and stopping without a start adds nothing.
    Measure(jumpDistanceInEndlessMaxLives, 30, 45.5f);
    Measure(jumpDistanceInEndlessMaxLivesWeekly, 30, 45.5f);
    tasks.StopTracking(jumpDistanceInEndlessMaxLives, 500);
    EXPECT_EQ(DailyAndWeekly(jumpDistanceInEndlessMaxLives), Progress(45, 135));
}

TEST_F(TaskProgressTest, TimedJumpsCountFromTheFirstOneForTheirSecondsOfGameTime) {
    // An abandoned window must not shorten the next one.
    tasks.StartTracking(performCoreLevelJumpsSeconds, 0);
    tasks.AddTimedJump(3);
    RunSeconds(2);
    tasks.ClearTimedJumps();

    tasks.AddTimedJump(3);
    Time::SetScale(0);
    RunSeconds(10);
    Time::SetScale(1);
    // The 10 seconds at scale 0 do not count, so the next jump comes at 2.9 of 3 seconds and
    // belongs to the window. The one after it comes at 3.1, past the end, and the result is 2.
    RunSeconds(2.9);
    tasks.AddTimedJump(3);
    EXPECT_EQ(DailyAndWeekly(performCoreLevelJumpsSeconds), Progress(0, 0));
    RunSeconds(0.2);
    tasks.AddTimedJump(3);
    EXPECT_EQ(DailyAndWeekly(performCoreLevelJumpsSeconds), Progress(2, 2));
    EXPECT_EQ(tasks.GetTimedJumpsCount(), 0);
}

TEST_F(TaskProgressTest, AReplacementTakesThePlaceOfTheOldTaskAndAppearsOnce) {
    using Ids = std::vector<std::string>;
    // The new id takes the old one's place and its other copies go. Without the old id it is
    // appended, unless it is already listed.
    const struct {
        Ids before;
        bool found;
        Ids after;
    } cases[] = {
        {{"a", "old", "b"}, true, {"a", "new", "b"}},
        {{"new", "a", "old", "new", "b"}, true, {"a", "new", "b"}},
        {{"a"}, false, {"a", "new"}},
        {{"new", "a"}, false, {"new", "a"}},
    };
    for (const auto& c : cases) {
        Record().SavedDailyTasks = c.before;
        EXPECT_EQ(tasks.ReplaceSavedDailyTask("old", "new"), c.found);
        EXPECT_EQ(Record().SavedDailyTasks, c.after);
    }
}

TEST_F(TaskProgressTest, AnOlderRecordKeepsItsProgressUnderTheNewIds) {
    GameDataDto old;
    old.SavedDailyTasks = {"startOutside", "jump", "activateObj", "getCrystals"};
    // Progress under the old and the new id of one task is added up, 3 + 1 = 4. The daily
    // startOutside becomes startYard, but startOutsideWeekly becomes startHouseWeekly.
    old.DailyTaskProgression = {{"startOutside", 2}, {"activateObj", 3}, {"activateObject", 1}};
    old.SavedWeeklyTasks = {"startOutsideWeekly", "getCrystals"};
    old.WeeklyTaskProgression = {{"getCrystals", 70}};
    gameData.SetData(old);

    EXPECT_THAT(Record().SavedDailyTasks, ElementsAre("startYard", "jump", "activateObject", "getCrystals"));
    EXPECT_THAT(Record().SavedWeeklyTasks, ElementsAre("startHouseWeekly", "getCrystalsWeekly"));
    EXPECT_EQ(tasks.GetDailyTaskCompletion(startYard), 2);
    EXPECT_EQ(tasks.GetDailyTaskCompletion(activateObject), 4);
    EXPECT_EQ(tasks.GetWeeklyTaskCompletion("getCrystalsWeekly"), 70);
}

}  // namespace
}  // namespace game
