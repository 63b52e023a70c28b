/*
 * Pictures the tasks and the challenges at stages that would take long to play to. Progress,
 * unlocks and results are fed to the services, and clicks on named controls then open the windows,
 * claim what is ready and move between tabs. Each click depends on the view that the one before it
 * left open.
 */
#include "game/data/debug_hooks.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/progression/tasks/tasks_service.h"
#include "game/ui/challenges/chapter_reward.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/window_ui.h"
#include "playtest/gallery.h"
#include "playtest/outcomes.h"

namespace playtest {
namespace {

using namespace game;

void ClickAndShoot(Gallery& gallery, const std::string& control, const std::string& picture, double after = 0.6) {
    gallery.Click(control);
    gallery.Wait(after);
    gallery.Shoot(picture);
}

void MakeSomeProgress(Gallery& gallery) {
    ITaskProgressService& progress = gallery.Get<IGameDataService>().TaskProgressService();
    const TasksService& tasks = gallery.Get<TasksService>();
    // The first places are filled completely and later ones in part: a count of 40 gives 40 at
    // place 2 and 20 at place 4. Multiplying first matters, since place / 8 alone would be 0 in
    // whole numbers. The weekly tasks start from place 1, so only two of them are filled by the
    // first rule, against three daily ones.
    const auto amount = [](const TaskData& task, int place) { return place < 3 ? task.Count : task.Count * place / 8; };
    for (int place = 0; const TaskData& task : tasks.CurrentDailyTasks())
        progress.UpdateDailyTaskProgression(task.ETaskType, amount(task, place++));
    for (int place = 1; const TaskData& task : tasks.CurrentWeeklyTasks())
        progress.UpdateWeeklyTaskProgression(task.ETaskType, amount(task, place++));
}

const Exhibit tasks("tasks", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    MakeSomeProgress(gallery);
    ClickAndShoot(gallery, "dailiesBtn", "first_week", 2);
    gallery.Click("closePopUpBtn");
    gallery.Click("completeTaskBtn");
    ClickAndShoot(gallery, "completeTaskBtn", "daily", 1.5);
    ClickAndShoot(gallery, "dailyChest1", "chest", 0.35);
    gallery.Click("chestRewardUI");
    ClickAndShoot(gallery, "weeklyBtn", "weekly", 1.5);
    gallery.Click("dailyBtn");
    // Completes what is left, so that the loop below can go on claiming until the button for new
    // dailies appears, however many tasks there are. The daily tab has to be open by now, as the
    // weekly one was shown last.
    DebugHooks::CompleteAllTasksAction.Raise();
    while (!gallery.Sees("getNewDailiesBtn")) gallery.Click("completeTaskBtn");
    gallery.Wait(2);
    gallery.Shoot("all_claimed");
    gallery.Click("getNewDailiesBtn");
    WatchAd(gallery);
    gallery.Wait(2);
    gallery.Shoot("second_set");
});

const Exhibit challenges("challenges", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    IChallengeService& service = gallery.Get<IGameDataService>().ChallengeService();
    const auto win = [&](int id) {
        service.UnlockChallenge(id);
        service.SetBestResultForChallenge(id, 17.42f, 12, false, ChallengeType::TimeAndJumps);
    };
    service.SetChallengesUnlocked(true);
    win(1);
    // Leaves a mix to picture: 1 is won, 2, 3 and 5 are unlocked without a result, 2 has also been
    // failed, and 4 is untouched.
    for (const int id : {2, 3, 5}) service.UnlockChallenge(id);
    service.ChallengeFailed(2);
    gallery.Get<LivesService>().HealthCount(-3);
    ClickAndShoot(gallery, "challengesBtn", "normal", 2);
    ClickAndShoot(gallery, "hardChallengesBtn", "hard");
    ClickAndShoot(gallery, "refillLivesBtn", "refill");
    gallery.Click("refillLivesBackBtn");
    gallery.Click("normalChallengesBtn");
    gallery.Click("backBtn");
    // Together with 1, won above, this makes 1 to 4 won, after which the prize is pictured as
    // ready; 5 stays without a result.
    for (const int id : {2, 3, 4}) win(id);
    ClickAndShoot(gallery, "challengesBtn", "prize_ready");
    ClickAndShoot(gallery, "chapterPrizeBtn", "prize", 1.5);
    ClickAndShoot(gallery, "closeBtn", "prize_claimed");

    // The panel inside the challenges screen is given its prize directly, so two kinds of prize
    // can be pictured without winning more chapters.
    ChapterReward& panel =
        *UIManager::GetScreen(EScreenType::ChallengesScreen)->Object().FindInChildren<ChapterReward>();
    for (const EChapterPrize prize : {EChapterPrize::Skin, EChapterPrize::GemsAndSkin}) {
        panel.SetRewardParameters(200, prize);
        gallery.Wait(1);
        gallery.Shoot(fmt::format("prize_{}", EnumName(prize)));
    }
});

}  // namespace
}  // namespace playtest
