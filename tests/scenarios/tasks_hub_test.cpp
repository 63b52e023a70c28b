/*
 * Plays through the daily and weekly tasks as a player would: claiming rows, opening chests,
 * swapping a task for an ad and letting days pass. The fixture starts the game and opens the hub
 * for the first time, so each test begins with the explaining popup on screen and has to deal with
 * it. Progress is made through a developer option or by the progress service, while results are
 * read from buttons, texts, gems and the saved record.
 */
#include "game/data/i_game_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/progression/tasks/tasks_service.h"
#include "playtest/outcomes.h"
#include "support/on_screen.h"

namespace {

using namespace game;
using namespace support;
using playtest::AwaitScreen;
using playtest::WatchAd;

class TasksHubScenario : public testing::Test {
protected:
    TasksHubScenario() {
        player.ReachMenu();
        Open();
    }

    void Open() {
        player.Click("dailiesBtn");
        AwaitScreen(player, "TasksHubScreen");
    }
    // Claimed rows go to the end, so the first button is that of a task still to be claimed.
    void Claim(int count) {
        for (int i = 0; i < count; ++i) player.Click("completeTaskBtn");
        player.Wait(1.1);
    }
    // Gives the gems that a click on the chest brought in, so 0 means that it paid nothing. A
    // reward view that comes up is clicked away before the next step.
    int GemsFrom(const std::string& chest) {
        const int before = Gems();
        player.Click(chest);
        if (player.Sees("chestRewardUI")) player.Click("chestRewardUI");
        return Gems() - before;
    }
    int Gems() { return player.State()["gems"]; }
    ITaskProgressService& Progress() { return player.Get<IGameDataService>().TaskProgressService(); }
    // The developer panel's shortcut to every task's target.
    void CompleteAll() { player.Do("option CompleteAllTasks"); }

    // Developer mode is needed for the option that CompleteAll uses.
    LocalPlayer player{{.engine = {.developerMode = true}}};
};

TEST_F(TasksHubScenario, ADayOfClaimsChestsAndASecondSetThenTheNextDay) {
    player.Click("closePopUpBtn");
    EXPECT_EQ(GemsFrom("dailyChest1"), 0);
    const Texts firstDraw = TextsOf(player, "taskDescriptionText");
    player.Click("changeTaskBtn");
    WatchAd(player);
    const Texts afterTheSwap = TextsOf(player, "taskDescriptionText");
    // Counts the texts that were not in the first draw: exactly one row was swapped.
    EXPECT_EQ(std::ranges::count_if(afterTheSwap, [&](auto& text) { return !std::ranges::count(firstDraw, text); }), 1);
    CompleteAll();
    Claim(2);
    // Claims of the first set pay no gems themselves; they open the chests. Two claims open the
    // first chest, which pays once, and all five open the second.
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(GemsFrom("dailyChest1"), 30);
    EXPECT_EQ(GemsFrom("dailyChest1"), 0);
    EXPECT_EQ(GemsFrom("dailyChest2"), 0);
    Claim(3);
    EXPECT_FALSE(player.Sees("completeTaskBtn"));
    EXPECT_EQ(GemsFrom("dailyChest2"), 60);

    player.Click("getNewDailiesBtn");
    WatchAd(player);
    EXPECT_EQ(TextsOf(player, "taskDescriptionText").size(), 5);
    EXPECT_FALSE(player.Sees("taskValueText"));
    // The ad that paid for the new set does not count towards its tasks.
    EXPECT_EQ(Progress().GetDailyTaskCompletion(ETaskType::watchRewarded), 0);
    EXPECT_EQ(GemsFrom("dailyChest2"), 0);

    // Five claims in a row are one more than there are fly-ins.
    CompleteAll();
    Claim(6);
    // The chests of the first set gave 30 + 60 = 90. The second set pays directly, 5 * 40 = 200,
    // which makes 290.
    EXPECT_EQ(Gems(), 90 + 5 * 40);
    EXPECT_FALSE(player.Sees("getNewDailiesBtn"));

    // 86400 seconds are one whole day, so the hub must come back with a new set and locked chests.
    player.Do("background 86400");
    player.Wait(1.5);
    EXPECT_EQ(TextsOf(player, "taskValueText"), Texts(5, "20"));
    EXPECT_EQ(TextsOf(player, "taskCounterText").front(), "1 / 1 Completed");
    EXPECT_EQ(GemsFrom("dailyChest3"), 0) << "yesterday's chest is locked again";
    CompleteAll();
    Claim(2);
    EXPECT_EQ(GemsFrom("dailyChest1"), 30);
}

TEST_F(TasksHubScenario, ASwapCostsAnAdAndTheNewRowFollowsItsTask) {
    player.Click("closePopUpBtn");
    const Texts before = TextsOf(player, "taskDescriptionText");
    const Json setBefore = player.Record()["SavedDailyTasks"];
    player.Click("changeTaskBtn");
    WatchAd(player);

    const Texts after = TextsOf(player, "taskDescriptionText");
    EXPECT_EQ(std::ranges::count_if(after, [&](const auto& text) { return !std::ranges::count(before, text); }), 1);
    const Json setAfter = player.Record()["SavedDailyTasks"];
    // Finds the id that one set has and the other lacks. The result is dereferenced unchecked, so
    // the two sets must differ.
    const auto onlyIn = [](const Json& set, const Json& other) -> std::string {
        return *std::ranges::find_if(set, [&](const Json& id) { return !std::ranges::count(other, id); });
    };
    // The event carries the id of the task given away, not of the one that replaced it.
    EXPECT_EQ(TakeEvents(player, "dt_" + onlyIn(setBefore, setAfter) + "_swap").size(), 1);
    // Counted after the ad, so a task which that ad itself completed is already in the number and
    // the next line's progress adds just one.
    const int claimable = CountEnabled(player, "completeTaskBtn");
    Progress().UpdateDailyTaskProgression(onlyIn(setAfter, setBefore), 1000);
    EXPECT_EQ(CountEnabled(player, "completeTaskBtn"), claimable + 1);

    // Without a connection no ad can be had, so no swap may be offered.
    player.Do(R"(services {"online": false})");
    player.Wait(1.1);
    EXPECT_EQ(CountEnabled(player, "changeTaskBtn"), 0);
}

TEST_F(TasksHubScenario, RebuiltRowsFollowTheirTasksAndAFillUnderWayUnlocksNothing) {
    player.Click("closePopUpBtn");
    CompleteAll();
    player.Click("completeTaskBtn");
    // Two claims would open the first chest, as in the test of a whole day, but there is no wait
    // here: the rows are rebuilt while the chest bar is still filling.
    player.Click("completeTaskBtn");
    TasksService& tasks = player.Get<TasksService>();
    tasks.RerollCurrentDailyTasks(false);
    tasks.RerollCurrentDailyTasks(false);
    // Long enough for the interrupted fill to have ended, had it gone on; the chest must still pay
    // nothing.
    player.Wait(1.1);
    EXPECT_EQ(GemsFrom("dailyChest1"), 0);
    // Progress goes to the tasks drawn last. Five enabled buttons show that no row still listens
    // to a task of an earlier set.
    for (const TaskData& task : tasks.CurrentDailyTasks()) Progress().UpdateDailyTaskProgression(task.ETaskType, 1000);
    EXPECT_EQ(CountEnabled(player, "completeTaskBtn"), 5);
}

TEST_F(TasksHubScenario, TheFirstWeekIsExplainedOnceAndHasNoTimerUntilItIsDone) {
    // Leaves without closing the popup, which must count as explained all the same when the hub
    // opens again.
    player.Do("key escape");
    AwaitScreen(player, "MainMenuScreen");
    Open();
    EXPECT_FALSE(player.Sees("closePopUpBtn"));
    player.Click("weeklyBtn");
    EXPECT_FALSE(player.Sees("weekliesTimerText"));
    EXPECT_EQ(CountEnabled(player, "completeTaskBtn"), 0);

    CompleteAll();
    Claim(6);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(TextsOf(player, "weekliesTimerText").at(0).ends_with("h"));
    EXPECT_EQ(GemsFrom("weeklyChest1"), 150);
    // Clicked directly instead of through GemsFrom, which would close the reward view before its
    // text could be read.
    player.Click("weeklyChest3");
    EXPECT_EQ(TextsOf(player, "chestRewardText"), Texts{"+600"});
    // Escape closes only the view on top; the hub stays open beneath it.
    player.Do("key escape");
    EXPECT_FALSE(player.Sees("chestRewardText"));
    EXPECT_EQ(player.State()["screen"], "TasksHubScreen");

    // A week has 604800 seconds, so 700000 is sure to reach the next one.
    player.Do("background 700000");
    player.Wait(1.5);
    EXPECT_EQ(GemsFrom("weeklyChest2"), 0) << "a new week locks the chests";
    EXPECT_EQ(TextsOf(player, "taskDescriptionText").size(), 6);
}

// A claimed row drops to the end and the next row rises under the finger: a quick triple tap on the first CLAIM
// claims that one task, and the SWAP that rises after it starts no ad.
TEST_F(TasksHubScenario, ARowThatRisesUnderAQuickTapTakesItOnlyOnceSeen) {
    player.Click("closePopUpBtn");
    TasksService& tasks = player.Get<TasksService>();
    for (const TaskData& task : tasks.CurrentDailyTasks()) {
        // Checked before each step, because a task may be claimable already; the loop stops as
        // soon as two are.
        if (CountEnabled(player, "completeTaskBtn") >= 2) break;
        Progress().UpdateDailyTaskProgression(task.ETaskType, 1000);
        player.Wait(0.1);
    }
    player.Wait(1.1);
    ASSERT_EQ(CountEnabled(player, "completeTaskBtn"), 2);
    // Without a SWAP button on offer, the check that no ad starts would prove nothing.
    ASSERT_GE(CountEnabled(player, "changeTaskBtn"), 1);
    std::string place;
    // The place is noted once and tapped by coordinates. A click by name would follow the button
    // as the rows move.
    const Json ui = player.Do("ui");
    for (const Json& control : ui["controls"])
        if (place.empty() && control["name"] == "completeTaskBtn")
            place = fmt::format("{} {}", control["x"].dump(), control["y"].dump());

    // The taps come four frames apart, too quick for a row that has just risen to accept one.
    for (int tap = 0; tap < 3; ++tap) {
        player.Do("tap " + place);
        player.Do("frames 4");
    }
    player.Wait(0.5);
    EXPECT_EQ(Progress().GetRewardedDailyTasksCount(), 1);
    EXPECT_EQ(player.State()["ad"], nullptr);

    player.Do("tap " + place);
    player.Wait(0.5);
    EXPECT_EQ(Progress().GetRewardedDailyTasksCount(), 2) << "a tap on the row that has stood there a while claims it";
}

}  // namespace
