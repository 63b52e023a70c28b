#pragma once

#include <gtest/gtest.h>

#include "game/data/i_ads_controller.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "playtest/outcomes.h"
#include "support/on_screen.h"

namespace support {

// The whole game in its main menu, with no interstitial due, and ways to read its screens.
class ScreensTest : public testing::Test {
protected:
    ScreensTest() {
        player.ReachMenu();
        game::IAdsController::Instance->SetAdDelay(1000);
        player.Wait(1);
    }

    game::IGameDataService& Data() { return player.Get<game::IGameDataService>(); }
    int Gems() { return Data().PlayerProgressService().Gems(); }
    Json State(const char* member) { return player.State()[member]; }
    std::string TextOf(const std::string& name) { return player.TextOf(name); }

    void PressBack() {
        player.Do("key escape");
        player.Wait(0.25);
    }
    // The parameters of each event of that name since events were last asked for.
    std::vector<Json> TakeEvents(const std::string& name) { return support::TakeEvents(player, name); }

    LocalPlayer player;
};

}  // namespace support
