#include "playtest/outcomes.h"

#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"

namespace playtest {

using namespace game;

static constexpr double kEaseInSeconds = 0.5;
static constexpr double kAdSeconds = 3.5;

void StartRun(Player& player) {
    if (!GameManager::Instance->IsMainMenu()) return;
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
