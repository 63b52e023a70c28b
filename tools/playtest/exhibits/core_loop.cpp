/*
 * Pictures the menu and the screens of a run in each mode: the display during play, the second
 * chance, and the ends won or lost. Each exhibit goes through ReachMenuWithOffers, then alternates
 * Load, some play and a forced or awaited ending. Progress carries over from one run to the next
 * within an exhibit, so the order of the runs decides which variant of a screen appears.
 */
#include "engine/scene/template.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/play/flow/game_manager.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/window_ui.h"
#include "game/ui/hud/double_jump_tutorial.h"
#include "playtest/gallery.h"
#include "playtest/outcomes.h"

namespace playtest {
namespace {

using namespace game;

// The offer is arranged before the menu is reached, while the tutorial flag is set through a
// service fetched only afterwards.
void ReachMenuWithOffers(Gallery& gallery) {
    AlwaysOfferExtraGems(gallery);
    gallery.ReachMenu();
    gallery.Get<IGameDataService>().TowerJumpMode().SetTowerJumpTutorialPassed(true);
    gallery.Wait(1);
}

// Usable from any screen, results included, which is why the exhibits can call it straight after a
// picture without closing anything.
void Load(Gallery& gallery, const std::string& level) {
    gallery.Get<GameManager>().PrepareSceneForEndless();  // leaves whatever screen is up
    gallery.Do("load " + level);
    gallery.Wait(1);
}

// Puts a screen up directly from its template, under the root that holds the screens. The
// reference returned is for a caller that has to hide it before showing another.
WindowUI& ShowUnlisted(Gallery& gallery, const std::string& name) {
    WindowUI& screen = Instantiate<WindowUI>(Template(name), &gallery.Get<UIRoot>().ScreensRoot());
    screen.Show();
    gallery.Wait(1.6);
    return screen;
}

const Exhibit menu("menu", Exhibit::kEveryShape, [](Gallery& gallery) {
    ReachMenuWithOffers(gallery);
    gallery.Shoot("new_player");
    gallery.Click("challengesBtn");
    gallery.Wait(0.8);
    gallery.Shoot("locked_hint");
    gallery.Wait(1.5);

    IGameDataService& data = gallery.Get<IGameDataService>();
    // The new player's pictures have to come before this, as the progress given here changes the
    // menu for the rest of the exhibit.
    data.PlayerProgressService().AddGems(12'450);
    data.EndlessMode().SetEndlessModePlayed(true);
    data.EndlessMode().SetEndlessModeRecord(320);
    data.GameModesService().SetNewGameModeUnlocked(true);
    data.BottleService().SetIsChestBottleUnlocked(true);
    for (const auto& [name, level] : {std::pair{"normal", "normal 15"}, {"tower", "tower 1"}, {"endless", "endless"}}) {
        // Starts the level that is already up; the one loaded next is shot without being started,
        // so the picture is of its menu.
        StartRun(gallery);
        Load(gallery, level);
        gallery.Shoot(name);
    }
});

const Exhibit endless("run-endless", Exhibit::kEveryShape, [](Gallery& gallery) {
    ReachMenuWithOffers(gallery);
    gallery.Do("autoplay 22");
    gallery.Shoot("hud");
    LoseRun(gallery);
    gallery.Wait(0.8);
    gallery.Shoot("second_chance_record");
    AwaitScreen(gallery, "GameOverScreen");
    gallery.Shoot("record");
    gallery.Click("btnReward");
    WatchAd(gallery);
    gallery.Shoot("extra_gems");

    Load(gallery, "endless");
    // Much shorter than the 22 of the first run, so that it stays below the record just set and
    // ends on the plain screens.
    gallery.Do("autoplay 4");
    LoseRun(gallery);
    gallery.Shoot("second_chance");
    AwaitScreen(gallery, "GameOverScreen");
    gallery.Shoot("completed");
});

const Exhibit normal("run-normal", Exhibit::kEveryShape, [](Gallery& gallery) {
    ReachMenuWithOffers(gallery);
    Load(gallery, "normal 3");
    gallery.Do("autoplay 8");
    gallery.Shoot("hud");
    DoubleJumpTutorial::ShowDoubleJumpTutorial.Raise(true);
    gallery.Wait(0.3);
    gallery.Shoot("double_jump");
    // Takes the hint away again, or it would still be raised in the runs that follow.
    DoubleJumpTutorial::ShowDoubleJumpTutorial.Raise(false);
    // Three losses of the same level in a row. The steps are the same each time, so only the
    // losses before it set one picture apart from the next. The last Load leaves a fresh level for
    // the longer run below.
    for (const char* name : {"lost", "lost_again", "skip"}) {
        LoseRun(gallery);
        AwaitScreen(gallery, "GameOverScreen");
        gallery.Shoot(name);
        Load(gallery, "normal 3");
    }
    gallery.Do("autoplay 20");  // past a checkpoint, from which a second chance goes on
    LoseRun(gallery);
    gallery.Shoot("second_chance");
    Load(gallery, "normal 3");
    WinRun(gallery);
    gallery.Shoot("won");
});

const Exhibit tower("run-tower", Exhibit::kEveryShape, [](Gallery& gallery) {
    ReachMenuWithOffers(gallery);
    Load(gallery, "tower 1");
    // Set after the level is loaded and before the run starts, so that the display is shot with
    // one star.
    gallery.Get<RunContext>().TowerJumpStars = 1;
    StartRun(gallery);
    gallery.Wait(0.4);
    gallery.Shoot("hud");
    WinRun(gallery);
    gallery.Shoot("won");
    Load(gallery, "tower 3");
    gallery.Do("autoplay 12");  // past its first checkpoint
    LoseRun(gallery);
    gallery.Shoot("second_chance");
    Load(gallery, "tower 1");
    LoseRun(gallery);
    AwaitScreen(gallery, "GameOverScreen");
    gallery.Shoot("lost");
});

const Exhibit challenge("run-challenge", Exhibit::kEveryShape, [](Gallery& gallery) {
    ReachMenuWithOffers(gallery);
    Load(gallery, "challenge 4");
    gallery.Do("autoplay 6");
    gallery.Shoot("hud");
    // No loss is forced here: the run is left alone after the autoplay until it ends by itself.
    AwaitScreen(gallery, "SecondChanceScreen");
    gallery.Shoot("second_chance");
    AwaitScreen(gallery, "GameOverScreen");
    gallery.Shoot("lost");
    // The same run is won twice; the first win makes the record, and the second is shot as a win
    // without one.
    for (const char* name : {"record", "won"}) {
        Load(gallery, "challenge 4");
        gallery.Do("autoplay 6");
        WinRun(gallery);
        gallery.Shoot(name);
    }
});

const Exhibit unlisted("run-unlisted", Exhibit::kEveryShape, [](Gallery& gallery) {
    ReachMenuWithOffers(gallery);
    Load(gallery, "normal 3");
    StartRun(gallery);
    WindowUI& complete = ShowUnlisted(gallery, "ui/results/level_complete");
    gallery.Shoot("level_complete");
    gallery.Click("rewardBtn");
    gallery.Wait(1.5);
    gallery.Shoot("level_complete_taken");
    // Hidden first, so that the two screens do not lie over each other in the last picture.
    complete.Hide();
    ShowUnlisted(gallery, "ui/results/backyard_unlocked");
    gallery.Shoot("new_location");
});

}  // namespace
}  // namespace playtest
