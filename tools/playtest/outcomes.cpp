/*
 * Drives a run from the main menu to a win or a loss by calling into the game directly, then waits
 * for the screen that follows. The win and loss functions start the run themselves if need be, and
 * they finish with a short wait so that pictures don't catch a screen still easing in.
 */
#include "playtest/outcomes.h"

#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"

namespace playtest {

using namespace game;

static constexpr double kEaseInSeconds = 0.5;
static constexpr double kAdSeconds = 3.5;

// A remote configuration is an error unless it also holds all these.
void AlwaysOfferExtraGems(Player& player) {
    Json values =
        Json::parse(R"({"extra_reward_chance": 1, "hard_challenge_reward": 200, "normal_challenge_reward": 100,
        "complete_without_record": 0.25, "complete_with_record": 0.5, "chapter_reward": 1,
        "tower_jump_unlock_distance": 150, "classic_unlock_distance": 100,
        "int_ad_delay_android": 15, "app_open_ad_delay": 30})");
    for (int n = 1; n <= 4; ++n) {
        // Gives the normal challenges unlock distances of 50, 100, 150 and 200.
        values[fmt::format("normal_challenge_{}_unlock_distance", n)] = 50 * n;
        values[fmt::format("hard_challenge_{}_unlock_id", n)] = n;
    }
    player.Do("services " + Json{{"remoteConfig", values}}.dump());
}

void StartRun(Player& player) {
    if (!GameManager::Instance->IsMainMenu()) return;
    // The button is clicked once, so the menu must be ready to accept a start by then.
    player.WaitUntil([] { return GameManager::Instance->AcceptsStart(); });
    player.Click("playBtn");
}

void WinRun(Player& player) {
    StartRun(player);
    GameManager::Instance->SetLevel();
    AwaitScreen(player, "GameOverScreen");
}

void LoseRun(Player& player) {
    StartRun(player);
    BottleControl& bottle = *BottleControl::Instance;
    player.WaitUntil([&] {
        // Runs again at each check, so the bottle is hit anew after a revive until its lives are
        // gone. While it awaits a revive it is left alone.
        if (!bottle.IsAwaitingRevive()) bottle.OnTouchedFireGrill(nullptr);
        return bottle.IsDead();
    });
    player.WaitUntil([&] { return player.Sees("txtHeader"); });
    player.Wait(kEaseInSeconds);
}

void AwaitScreen(Player& player, const std::string& screen) {
    player.WaitUntil([&] { return player.State()["screen"] == screen; }, 120);
    player.Wait(kEaseInSeconds);
}

void WatchAd(Player& player) {
    player.Wait(kAdSeconds);
    player.Click("adCloseBtn");
    player.Wait(0.3);
}

}  // namespace playtest
