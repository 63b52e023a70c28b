/*
 * Pictures the bottle skins, the shop, the choice of modes and the screens that announce new ones.
 * Gems, owned bottles, records and tower results are written straight into the data services
 * instead of being earned, mostly while the window that shows them is closed, and the window is
 * then opened for the next picture. Begin reaches the menu and hands over the data service that
 * these changes go through.
 */
#include "game/data/bottles_settings.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_static_data_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/data/settings_static_data.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/modes/game_mode_unlocked_ui.h"
#include "playtest/gallery.h"
#include "playtest/outcomes.h"
#include "playtest/pictures.h"
#include "playtest/shopping.h"

namespace playtest {
namespace {

using namespace game;

IGameDataService& Begin(Gallery& gallery) {
    gallery.ReachMenu();
    gallery.Wait(1);
    return gallery.Get<IGameDataService>();
}

void ShootSoon(Gallery& gallery, const std::string& name, double seconds = 0.5) {
    gallery.Wait(seconds);
    gallery.Shoot(name);
}

// Expects the shop to be open at its first page and closes it at the end, so a caller has to open
// it again for anything further. The page is turned after the fifth picture too.
void ShootPages(Gallery& gallery, const std::string& prefix) {
    for (int page = 1; page <= 5; ++page) {
        gallery.Shoot(fmt::format("{}_page{}", prefix, page));
        TurnShopPage(gallery);
    }
    gallery.Click("closeBtn");
}

const Exhibit skins("skins", Exhibit::kOneShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    const BottlesSettings& catalogue = gallery.Get<IStaticDataService>().SettingsStaticData()->BottlesSettings();
    // The braces hold copies of both lists, which live until the loop ends; a reference to a skin
    // must not be kept beyond it.
    for (const auto& list : {catalogue.bottleList, catalogue.premiumBottleList})
        for (const BottleData& skin : list)
            gallery.Add(std::string(EnumName(skin.bottleType)),
                        Preview(skin.bottleTemplate, EView::Front, glm::ivec2(360, 480)));
});

// Liquid, sand, bubbles, sparkles and trails show only in play.
const Exhibit flying("flying-skins", Exhibit::kOneShape, [](Gallery& gallery) {
    using enum EBottleType;
    IGameDataService& data = Begin(gallery);
    for (EBottleType skin : {BottleDefault, Bottle8, Bottle20, Bottle24, NonBottle1, BottlePremium3, UniqueSkin1}) {
        data.BottleService().SetCurrentBottle(skin);
        ShootSoon(gallery, fmt::format("{}_standing", EnumName(skin)), 2);
        StartRun(gallery);
        ShootSoon(gallery, fmt::format("{}_flying", EnumName(skin)), 0.4);
        // Leaves the run, so that the next skin is first pictured standing.
        gallery.Get<GameManager>().PrepareSceneForEndless();
    }
});

const Exhibit shop("shop", Exhibit::kEveryShape, [](Gallery& gallery) {
    IGameDataService& data = Begin(gallery);
    OpenShop(gallery);
    ShootPages(gallery, "locked");

    data.PlayerProgressService().AddGems(2350);
    OpenShop(gallery);
    gallery.Click("unlockRandomButton");
    gallery.Click("giftAdsButton");
    WatchAd(gallery);
    ShootSoon(gallery, "gift", 0.5);
    gallery.Wait(1.5);
    // No wait is added after the swipe, because the picture is meant to catch the page still
    // turning.
    SwipeShop(gallery, 1);
    gallery.Shoot("turning");
    gallery.Click("closeBtn");

    data.BottleService().UnlockAllBottles();
    data.BottleService().SetCurrentBottle(EBottleType::UniqueSkin1);
    OpenShop(gallery);
    ShootPages(gallery, "owned");
});

const Exhibit modes("modes", Exhibit::kEveryShape, [](Gallery& gallery) {
    IGameDataService& data = Begin(gallery);
    gallery.Click("gameModesBtn");
    ShootSoon(gallery, "tiles_locked");
    gallery.Click("closeBtn");

    data.EndlessMode().SetEndlessModeRecord(150);
    // Pairs of a level and its result, chosen so that the levels show three different results: 3,
    // 1 and 2.
    data.TowerJumpMode().SetTowerJumpLevelResults({{1, 3}, {2, 1}, {3, 2}});
    gallery.Click("gameModesBtn");
    ShootSoon(gallery, "tiles");
    gallery.Click("TOWER JUMP");
    ShootSoon(gallery, "levels");
    gallery.Click("closeBtn");

    // The count comes from the level files, so an added level is covered without a change here.
    // Levels are numbered from 1, and each gets a 3 before the reward is claimed.
    for (int level = 1; level <= std::ssize(Assets::List("settings/tower")); ++level)
        data.TowerJumpMode().SetTowerJumpResult(level, 3);
    gallery.Click("TOWER JUMP");
    ShootSoon(gallery, "reward_ready");
    gallery.Click("claimRewardBtn");
    ShootSoon(gallery, "reward");
    gallery.Click("tapToContinueBtn");
    ShootSoon(gallery, "reward_claimed");
});

const Exhibit unlocks("unlocks", Exhibit::kEveryShape, [](Gallery& gallery) {
    IGameDataService& data = Begin(gallery);
    LoseRun(gallery);
    AwaitScreen(gallery, "GameOverScreen");
    // The record is set to exactly the distance at which challenges unlock, read from the service,
    // so it follows any change of that distance.
    data.EndlessMode().SetEndlessModeRecord(static_cast<float>(data.ChallengeService().ChallengesUnlockDistance()));
    UIManager::ShowScreen(EScreenType::ChallengeUnlockedUI);
    ShootSoon(gallery, "challenge", 3.1);

    // One screen announces both modes, and Setup switches it between them: true for the endless
    // mode, false for the tower jump. The cast to a reference throws if the screen is of another
    // type.
    auto& screen = dynamic_cast<GameModeUnlockedUI&>(*UIManager::ShowScreen(EScreenType::GameModeUnlockedUI));
    screen.Setup(true);
    ShootSoon(gallery, "endless");
    screen.Setup(false);
    ShootSoon(gallery, "tower_jump", 3);

    // Clicked while the screen is still set up for the tower jump, the mode whose lessons follow.
    gallery.Click("playNowGameModeBtn");
    gallery.Wait(1);
    // Each lesson taken as asked leads the bottle on to the trigger of the next, as the camera sees it in play.
    StartRun(gallery);
    ShootSoon(gallery, "tutorial_left");
    // The tap answers the lesson now on screen, and next names the picture of the one it leads to:
    // the tap at x = 200 answers "tutorial_left" and is followed by "tutorial_right".
    const struct {
        const char *tap, *next;
    } lessons[] = {
        {"tap 200 1000", "tutorial_right"}, {"tap 900 1000", "tutorial_off_screen"}, {"tap 900 1000", "tutorial_star"}};
    for (const auto& lesson : lessons) {
        gallery.Do(lesson.tap);
        ShootSoon(gallery, lesson.next, 2);
    }
});

}  // namespace
}  // namespace playtest
