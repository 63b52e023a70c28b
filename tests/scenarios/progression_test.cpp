/*
 * Checks that progress is counted once, and saved, across events that interrupt play: a scene
 * reload, a closed game, a revive and a lost life. Players in the test's own process give direct
 * access to the services, while separate processes are used where the clock has to be set. Each
 * test brings the game up with Start before it touches a service, and compares the saved record
 * with what was played.
 */
#include <nlohmann/json.hpp>

#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/debug/debug_options.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/progression/challenges/lives_service.h"
#include "game/progression/tasks/tasks_service.h"
#include "game/save/restart_services.h"
#include "playtest/outcomes.h"
#include "support/player.h"

namespace {

using namespace game;
using namespace std::string_literals;
using support::Json;

// The click is tried again on each poll and may fail, as the button is not there yet, or not at
// all once the terms have been accepted.
void Start(support::Player& player) {
    player.WaitUntil([&] {
        player.Try("click _acceptButton");
        return player.State()["started"] == true;
    });
    player.Wait(0.5);
}

TEST(ProgressionScenario, AfterASignInHasReloadedTheSceneEverythingCountsOnce) {
    support::LocalPlayer player;
    Start(player);
    // A life has to be missing for the refill timer to run, and the timer is what is measured
    // below.
    player.Get<LivesService>().HealthCount(-1);
    const Ref<TasksService> firstScene = player.Get<TasksService>();
    player.Get<LateAuthRestartService>().ManuallyAuthenticateAndRestart();
    // The reference turns false once the old scene's service is destroyed. Without this wait Start
    // could take the old scene, which has already started, for the new one.
    player.WaitUntil([&] { return !firstScene; });
    Start(player);

    player.Get<IGameDataService>().AchievementService().TrackStep(AchievementsType::CompleteRuns, 3);
    const float timer = player.Record()["ChallengeHealthTimer"];
    player.Wait(2);
    const Json record = player.Record();
    // A service left over from the first scene would count along with the new one: the timer would
    // lose 4 in two seconds instead of 2, and the three steps would be booked as 6.
    EXPECT_NEAR(record["ChallengeHealthTimer"], timer - 2, 0.1);
    EXPECT_EQ(record["AchievementsProgressData"]["AccountsProgress"][0]["Achievements"].back()["Progress"], 3);
    // Compares addresses, since the debug options must have moved on to the new scene's service.
    EXPECT_EQ(&DebugOptions::GameService()->TasksService(), &player.Get<TasksService>());
}

TEST(ProgressionScenario, LivesComeBackAndTasksChangeWhileTheGameIsClosed) {
    support::TemporaryFolder folder;
    {
        app::LaunchOptions options;
        options.dataFolder = folder.Path();
        support::LocalPlayer player(options);
        Start(player);
        // The player ends with this block, so the folder is free before another process opens it.
        player.Get<LivesService>().HealthCount(-5);
    }
    // Each call is a start of its own at the given time and builds on the record that the one
    // before left in the folder, so the times have to go forwards.
    const auto recordAt = [&](const std::string& time) {
        support::ProcessPlayer player(folder.Path(), {"--now", time});
        Start(player);
        return player.Record();
    };

    const Json soon = recordAt("2027-03-01T09:12:00Z");
    EXPECT_EQ(soon["ChallengeHealth"], 2);
    const Json later = recordAt("2027-03-04T09:00:00Z");
    // Three days on the lives are back at 5 and no higher. The day's tasks have a new end time,
    // but Thursday is in the same week as Monday, so the weekly ones stay.
    EXPECT_EQ(later["ChallengeHealth"], 5);
    EXPECT_NE(later["TargetDailyTime"], soon["TargetDailyTime"]);
    EXPECT_EQ(later["SavedWeeklyTasks"], soon["SavedWeeklyTasks"]);
}

// Distances are as the bottle measures them from the start of the run, and a run counts once, whatever its revives.
TEST(ProgressionScenario, ARevivedEndlessRunCountsItsWholeDistanceOnce) {
    support::LocalPlayer player;
    Start(player);
    player.Get<IGameDataService>().TaskProgressService().UpdateTaskProgressionCheats("jumpDistanceInEndless", 70);
    const auto distance = [&] { return player.State()["bottle"]["distance"].get<float>(); };
    player.Do("autoplay 26");
    playtest::LoseRun(player);
    // Taken before the revive, because the distance goes on growing afterwards; whole metres are
    // what the record is compared with.
    const int firstLoss = static_cast<int>(distance());
    player.Click("reviveBtn");
    playtest::WatchAd(player);
    player.Do("autoplay 45");
    playtest::LoseRun(player);
    const int longest = static_cast<int>(distance());
    ASSERT_GE(longest, 45);

    const Json record = player.Record();
    const auto progress = [&](const char* task) {
        // The suffix makes a std::string of the literal, as two plain character pointers cannot be
        // added.
        return std::pair(record["DailyTaskProgression"][task], record["WeeklyTaskProgression"][task + "Weekly"s]);
    };
    EXPECT_EQ(progress("jumpDistanceInEndless"), std::pair(Json(70), Json(70))) << "a run of " << longest << " m";
    // What is covered after the revive must not be added to this task.
    EXPECT_EQ(progress("jumpDistanceInEndlessMaxLives"), std::pair(Json(firstLoss), Json(firstLoss)))
        << "the distance before the first life was lost";
}

// With a life to spare the bottle is put back at the checkpoint by itself, and the run goes on as the same run.
TEST(ProgressionScenario, AnEndlessRunThatLosesALifeCountsItsWholeDistanceOnce) {
    support::LocalPlayer player;
    Start(player);
    player.Get<IGameDataService>().TaskProgressService().UpdateTaskProgressionCheats("jumpDistanceInEndless", 70);
    player.Do("load endless");
    // With two lives the touch below costs one and does not end the run.
    player.Get<RunContext>().SetEndlessLives(2);
    player.Do("autoplay 15");
    BottleControl& bottle = *BottleControl::Instance;
    bottle.OnTouchedFireGrill(nullptr);
    // Both conditions are needed: the count may drop while the bottle is still dead, and play can
    // go on only when it is back.
    player.WaitUntil([&] { return player.State()["lives"] == 1 && !bottle.IsDead(); });
    player.Do("autoplay 45");
    playtest::LoseRun(player);
    // Shows that the run really went past the lost life; a shorter one would prove nothing about
    // the count.
    ASSERT_GE(player.State()["bottle"]["distance"], 45);

    EXPECT_EQ(player.Record()["DailyTaskProgression"]["jumpDistanceInEndless"], 70);
}

}  // namespace
