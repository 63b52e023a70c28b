/*
 * Checks how TasksService draws daily and weekly task sets, when they expire, and how swaps,
 * reminders and remote lists affect them. Tests set the clock and build the service through
 * StartScene, which may run several times in one test, as on a reload. Sets, progress and
 * deadlines live in gameData, which outlasts the service, so a later start finds what an earlier
 * one left. The two reroll events count the draws.
 */
#include "game/progression/tasks/tasks_service.h"

#include "engine/core/application.h"
#include "support/progression_test.h"

namespace game {
namespace {

using support::RunSeconds;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

std::vector<std::string> Ids(const std::vector<TaskData>& set) {
    std::vector<std::string> ids;
    for (const TaskData& task : set) ids.push_back(TaskId(task.ETaskType));
    return ids;
}

class TasksServiceTest : public support::ProgressionTest {
protected:
    TasksServiceTest() { staticData.Load(); }

    // As every load of the scene does.
    void StartScene() {
        gameData.GameModesService().UnlockGameMod(GameMode::Normal);
        tasks = std::make_unique<TasksService>(staticData, gameData, notifications, services.remoteConfig);
        tasks->OnDailyTasksRerolled.Subscribe(&owner, [this](bool) { ++dailyDraws; });
        tasks->OnWeeklyTasksRerolled.Subscribe(&owner, [this] { ++weeklyDraws; });
        // Cleared after the old service is gone and before Init, so the counters hold just the
        // draws of this start, those made inside Init included.
        dailyDraws = weeklyDraws = 0;
        tasks->Init();
    }

    void SetRemoteDailyList(const std::string& text) {
        services.remoteConfig.SetDefaults({{"DailyTaskDataListObject", text}}, {});
        AwaitAnswers();
    }

    void CompleteDaily(size_t index) {
        // Adds the whole Count at once, which completes the task whatever its progress was; at()
        // throws if the set has no such slot.
        const TaskData task = tasks->CurrentDailyTasks().at(index);
        progress.UpdateDailyTaskProgression(task.ETaskType, task.Count);
    }

    static void VisitBackground() {
        Application::SetInBackground(true);
        Application::SetInBackground(false);
    }

    ITaskProgressService& progress = gameData.TaskProgressService();
    std::unique_ptr<TasksService> tasks;
    int dailyDraws = 0;
    int weeklyDraws = 0;
};

TEST_F(TasksServiceTest, ANewPlayerGetsBothSetsAndKeepsThemOverAReload) {
    StartScene();
    const std::vector<std::string> daily = Ids(tasks->CurrentDailyTasks());
    const std::vector<std::string> weekly = Ids(tasks->CurrentWeeklyTasks());
    ASSERT_EQ(daily.size(), 5u);
    EXPECT_EQ(daily.back(), "login");
    EXPECT_EQ(weekly.size(), 6u);
    EXPECT_EQ(progress.GetDailyTaskCompletion("login"), 2);
    // A default DateTime means no deadline, which is how a new player's first weekly set starts.
    EXPECT_EQ(progress.TargetWeeklyTime(), DateTime());

    StartScene();
    EXPECT_EQ(dailyDraws + weeklyDraws, 0);
    EXPECT_THAT(Ids(tasks->CurrentDailyTasks()), UnorderedElementsAreArray(daily));
    EXPECT_THAT(Ids(tasks->CurrentWeeklyTasks()), UnorderedElementsAreArray(weekly));
}

TEST_F(TasksServiceTest, DeadlinesAreLocalNoonAndFridayNoon) {
    // Times are UTC, and zones use the POSIX sign, so PST8 is eight hours behind. In the third row
    // 03:00Z on Saturday is still 19:00 on Friday, past noon, so the weekly deadline is a week
    // later. The Central Europe rows cross a clock change: noon is 11:00Z in winter and 10:00Z in
    // summer, so adding 24 hours to the last noon would be an hour off.
    const struct {
        const char *zone, *now, *daily, *weekly;
    } cases[] = {
        {"UTC0", "2027-03-05T11:59:00Z", "2027-03-05T12:00:00Z", "2027-03-05T12:00:00Z"},
        {"UTC0", "2027-03-05T12:01:00Z", "2027-03-06T12:00:00Z", "2027-03-12T12:00:00Z"},
        {"PST8", "2027-03-06T03:00:00Z", "2027-03-06T20:00:00Z", "2027-03-12T20:00:00Z"},
        {"IST-5:30", "2027-03-04T23:00:00Z", "2027-03-05T06:30:00Z", "2027-03-05T06:30:00Z"},
        {"IST-5:30", "2027-03-07T01:00:00Z", "2027-03-07T06:30:00Z", "2027-03-12T06:30:00Z"},
        {support::kCentralEurope, "2027-03-27T12:00:00Z", "2027-03-28T10:00:00Z", "2027-04-02T10:00:00Z"},
        {support::kCentralEurope, "2027-10-30T10:01:00Z", "2027-10-31T11:00:00Z", "2027-11-05T11:00:00Z"},
    };
    for (const auto& c : cases) {
        SetZone(c.zone);
        SetClock(c.now);
        // Otherwise the deadlines of the previous row would still stand. The flag is cleared after
        // this, because a first weekly set has no deadline to compare.
        gameData.SetData({});
        Record().FirstWeeklyTasks = false;
        StartScene();
        EXPECT_EQ(progress.TargetDailyTime().ToString(), c.daily) << c.now;
        EXPECT_EQ(progress.TargetWeeklyTime().ToString(), c.weekly) << c.now;
    }
}

TEST_F(TasksServiceTest, DaysAwayGiveOneDrawAndAClockSetBackGivesNone) {
    Record().FirstWeeklyTasks = false;
    SetClock("2027-03-04T09:00:00Z");
    StartScene();
    // Three daily noons, those of the 4th, 5th and 6th, and one Friday noon have gone by, yet each
    // set is drawn once.
    SetClock("2027-03-07T09:00:00Z");
    StartScene();
    RunSeconds(3);
    EXPECT_EQ(std::pair(dailyDraws, weeklyDraws), std::pair(1, 1));

    // The deadlines stood at noon on the 7th and on Friday the 12th. They must come back to the
    // first noons after the new time, without a draw.
    SetClock("2027-03-01T09:00:00Z");
    StartScene();
    EXPECT_EQ(dailyDraws + weeklyDraws, 0);
    EXPECT_EQ(progress.TargetDailyTime(), At("2027-03-01T12:00:00Z"));
    EXPECT_EQ(progress.TargetWeeklyTime(), At("2027-03-05T12:00:00Z"));
}

TEST_F(TasksServiceTest, TheSecondSetKeepsTheChestsAndEndsAtNoonWhileTheGameRuns) {
    SetClock("2027-03-01T11:59:55Z");
    StartScene();
    progress.DailyChestClaimed(1);
    progress.DailyTaskRewarded("login");
    progress.SetSecondDailyTasks(true);
    tasks->RerollCurrentDailyTasks(true);
    EXPECT_EQ(tasks->CurrentDailyTasks().size(), 5u);
    EXPECT_THAT(Record().SavedDailyTasks, Not(Contains("login")));
    EXPECT_EQ(progress.GetRewardedDailyTasksCount(), 0);

    // The scene started five seconds before noon: 4.9 seconds stop just short of it, with the
    // chest still claimed, and 1.2 more pass it by about a second.
    RunSeconds(4.9);
    EXPECT_TRUE(progress.IsDailyChestClaimed(1));
    RunSeconds(1.2);
    EXPECT_FALSE(progress.IsDailyChestClaimed(1) || progress.SecondDailyTasks());
    EXPECT_EQ(progress.GetDailyTaskCompletion("login"), 1);
    EXPECT_EQ(progress.TargetDailyTime(), At("2027-03-02T12:00:00Z"));
}

TEST_F(TasksServiceTest, TheFirstWeeklySetHasNoDeadlineUntilItIsCompleted) {
    StartScene();
    SetClock("2027-03-23T09:00:00Z");
    RunSeconds(2);
    for (const TaskData& task : tasks->CurrentWeeklyTasks()) {
        EXPECT_TRUE(progress.FirstWeeklyTasks());
        // One short of the target, so the update by 1 completes the task. The flag must hold until
        // the last task is done.
        Record().WeeklyTaskProgression[TaskId(task.ETaskType)] = task.Count - 1;
        progress.UpdateWeeklyTaskProgression(task.ETaskType, 1);
    }
    RunSeconds(2);
    EXPECT_EQ(progress.TargetWeeklyTime(), At("2027-03-26T12:00:00Z"));
    EXPECT_EQ(weeklyDraws, 1);

    SetClock("2027-03-26T12:00:01Z");
    RunSeconds(2);
    EXPECT_EQ(weeklyDraws, 2);
    EXPECT_THAT(Record().WeeklyTaskProgression, IsEmpty());
}

TEST_F(TasksServiceTest, RemindersFollowTheSetAsItIsAfterASwap) {
    SetClock("2027-03-01T13:00:00Z");
    StartScene();
    EXPECT_THAT(Reminders(), IsEmpty());
    for (const size_t index : {1, 2, 3}) CompleteDaily(index);
    VisitBackground();
    EXPECT_THAT(Reminders(), ElementsAre("2027-03-01T20:00"));
    SetClock("2027-03-01T20:30:00Z");
    VisitBackground();
    EXPECT_THAT(Reminders(), IsEmpty());

    // Every kind gets progress, because the test can't know which one the swap will bring in. That
    // one must read 0 afterwards.
    for (const TaskData& task : tasks->PossibleDailyTasks().List)
        progress.UpdateDailyTaskProgression(task.ETaskType, 1);
    const std::string swappedOut = Ids(tasks->CurrentDailyTasks()).front();
    const TaskData swappedIn = tasks->ReplaceDailyTask(swappedOut).value();
    EXPECT_EQ(Ids(tasks->CurrentDailyTasks()), Record().SavedDailyTasks);
    EXPECT_THAT(Record().SavedDailyTasks, Not(Contains(swappedOut)));
    EXPECT_EQ(progress.GetDailyTaskCompletion(swappedIn.ETaskType), 0);
    // Slots 1 to 3 were completed before the swap, so slot 0 was still open. With it done, the
    // reminder is for the daily deadline at the next noon instead of 20:00.
    CompleteDaily(0);
    VisitBackground();
    EXPECT_THAT(Reminders(), ElementsAre("2027-03-02T12:00"));
}

TEST_F(TasksServiceTest, ASmallRemoteListGivesASmallSetWithNothingToSwapTo) {
    // The first entry gives its type as a number, which reads as jump. The others stay out of the
    // set: one is excluded, one needs Challenge, and StartScene unlocks Normal alone.
    SetRemoteDailyList(R"({"Extra": [], "List": [
        {"ETaskType": 10, "Count": 9, "Seconds": 4, "TaskDescription": "{0} in {1}, {0}! {2} {:>99} %n {"},
        {"ETaskType": "doubleJump", "Excluded": true},
        {"ETaskType": "completeChallenge", "UnlockedOnGamemode": "Challenge"}]})");
    StartScene();
    ASSERT_THAT(Ids(tasks->CurrentDailyTasks()), ElementsAre("jump"));
    // Only {0} and {1} are filled in, with Count and Seconds; other braces and percent signs stay
    // as they are.
    EXPECT_EQ(DescriptionOf(tasks->CurrentDailyTasks()[0]), "9 in 4, 9! {2} {:>99} %n {");

    progress.UpdateDailyTaskProgression("jump", 4);
    EXPECT_FALSE(tasks->ReplaceDailyTask("jump"));
    EXPECT_EQ(progress.GetDailyTaskCompletion("jump"), 4);
    // The id login is saved although this list doesn't define it, which is why CurrentDailyTasks
    // gives jump alone.
    EXPECT_THAT(Record().SavedDailyTasks, ElementsAre("jump", "login"));
}

TEST_F(TasksServiceTest, AnUnusableRemoteListLeavesTheDesignersInUse) {
    // A parser that recursed once per bracket could run out of stack at 100,000 levels; this text
    // must end as one ordinary error.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        std::string text;
        size_t errors;
    } cases[] = {
        {"{}", 0},
        {R"({"List": []})", 0},
        {R"({"List": [{"ETaskType": "jump"})", 1},
        {R"([1])", 1},
        {R"({"List": 3})", 1},
        {R"({"List": [3]})", 1},
        {R"({"List": [{"ETaskType": "fly"}]})", 1},
        {R"({"List": [{"ETaskType": 64}]})", 1},
        {R"({"List": [{"ETaskType": "jump", "Count": "many"}]})", 1},
        {R"({"List": [{"ETaskType": )" + deep + "}]}", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        SetRemoteDailyList(c.text);
        StartScene();
        EXPECT_EQ(tasks->PossibleDailyTasks().List, staticData.TasksStaticData()->DailyTasks->List);
        // Take also empties the log, so each row is charged with its own errors.
        EXPECT_EQ(errors.Take().size(), c.errors);
    }
}

TEST_F(TasksServiceTest, EveryCountedKindHasOneShippedDefinition) {
    const TasksStaticData& shipped = *staticData.TasksStaticData();
    std::vector<std::string> daily;
    std::vector<std::string> weekly;
    for (const ETaskType type : EnumValues<ETaskType>())
        if (type > ETaskType::Undefined && type < ETaskType::activateObj)
            (IsWeeklyTaskId(TaskId(type)) ? weekly : daily).push_back(TaskId(type));
    EXPECT_THAT(Ids(shipped.DailyTasks->List), UnorderedElementsAreArray(daily));
    EXPECT_THAT(Ids(shipped.WeeklyTasks->List), UnorderedElementsAreArray(weekly));
    // The lists above were compared by id alone; this catches a change of the seconds in just one
    // of the pair.
    EXPECT_EQ(shipped.DailyTasks->Find(ETaskType::performCoreLevelJumpsSeconds)->Seconds,
              shipped.WeeklyTasks->Find(ETaskType::performCoreLevelJumpsSecondsWeekly)->Seconds);
}

}  // namespace
}  // namespace game
