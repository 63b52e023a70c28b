/*
 * Stages the leaderboard, the popups and the settings window one state after another and takes a
 * picture of each. Every exhibit starts from the menu and then works through services, commands
 * and clicks on named buttons. The steps build on each other: a window left open or a value set
 * earlier is part of the next picture.
 */
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/play_ui.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "game/ui/popups/rate_pop_up_android.h"
#include "playtest/gallery.h"

namespace playtest {
namespace {

using namespace game;

// For what needs half a second to come to rest; where Shoot is called directly, the picture is of
// the moment itself.
void ShootSettled(Gallery& gallery, const std::string& name) {
    gallery.Wait(0.5);
    gallery.Shoot(name);
}

void Back(Gallery& gallery) {
    gallery.Do("key escape");
    gallery.Wait(0.3);
}

const Exhibit leaderboard("leaderboard", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    IGameDataService& data = gallery.Get<IGameDataService>();
    LeaderboardUI& board = gallery.Get<LeaderboardUI>();
    data.GameModesService().SetModePlayed(GameMode::Endless);
    data.LeaderboardService().SetPlayerNickname("Flipper");
    // The distances rise from round to round, so each one beats the record left by the round
    // before.
    for (const auto& [name, metres] : {std::pair{"unlisted", 12.f}, {"listed", 91.f}, {"leading", 1480.f}}) {
        data.EndlessMode().IsNewEndlessRecord(metres);
        board.Show();
        ShootSettled(gallery, name);
        gallery.Do("background 604800");
        ShootSettled(gallery, std::string("reward_") + name);
        // Leaves the reward before the next round shows the board again.
        gallery.Click("tapToContinueBtn");
    }
});

const Exhibit popups("popups", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    UIManager::ShowPopup(EPopupType::NicknamePopup);
    ShootSettled(gallery, "nickname");
    gallery.Do("type Crap");
    gallery.Shoot("nickname_typed");
    gallery.Click("okBtn");
    ShootSettled(gallery, "nickname_refused");
    Back(gallery);
    Back(gallery);
    // The third step back leads to what is shot as "quit", and the fourth leaves it before the
    // next popup.
    Back(gallery);
    gallery.Shoot("quit");
    Back(gallery);

    UIManager::ShowPopup(EPopupType::NoInternetPopup);
    gallery.Wait(1);
    ShootSettled(gallery, "no_internet");
    gallery.Wait(2);

    gallery.Do("autoplay 8");
    gallery.Get<IGameDataService>().PlayerProgressService().AddGems(25);  // paid before the popup shows, as in a run
    gallery.Get<IPlayUI>().ShowMilestonePopup(150, {EMilestoneRewardType::Gems, 25});
    ShootSettled(gallery, "milestone_gems");
    // Nothing closes the first milestone popup before this one is asked for; the click comes after
    // both.
    gallery.Get<IPlayUI>().ShowMilestonePopup(1200, {EMilestoneRewardType::Lives, 1});
    gallery.Click("_continueBtn");
    ShootSettled(gallery, "milestone_life_continued");
});

const Exhibit settings("settings", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    gallery.Click("settingsBtn");
    ShootSettled(gallery, "new_player");
    gallery.Click("rateButton");
    ShootSettled(gallery, "rate");
    gallery.Click("star4");
    gallery.Shoot("rate_chosen");
    Back(gallery);
    Back(gallery);
    RatePopUpAndroid::RequestStoreReview();  // it asks a second later
    // With the half second of settling this makes 1.5 seconds, enough for the request to have come
    // up.
    gallery.Wait(1);
    ShootSettled(gallery, "store_rating_request");
    gallery.Click("rateLaterBtn");
    gallery.Click("settingsBtn");

    gallery.Click("_vibroSlider");
    gallery.Click("_signInButton");
    gallery.Wait(1);
    gallery.Click("settingsBtn");
    ShootSettled(gallery, "signed_in");
    gallery.Click("_syncButton");
    gallery.Shoot("syncing");
});

}  // namespace
}  // namespace playtest
