#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"
#include "game/data/i_game_data_service.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/world/world_control.h"
#include "support/player.h"

namespace support {

// The whole game in the worlds of tests/fixtures/runway, which no change to the shipped rooms disturbs.
class PlayTest : public testing::Test {
protected:
    PlayTest() {
        engine::Assets::AddFolder(std::filesystem::read_symlink("/proc/self/exe").replace_filename("tests") /
                                  "fixtures/runway");
    }

    // Ends in the main menu, in front of an endless run.
    void Launch(app::LaunchOptions options = {}) { player.emplace(std::move(options)).ReachMenu(); }

    static game::GameManager& Flow() { return *game::GameManager::Instance; }
    static game::GamePlayControl& Attempt() { return *game::GamePlayControl::Instance; }
    static game::WorldControl& World() { return *game::WorldControl::Instance; }
    static game::BottleControl& Bottle() { return *game::BottleControl::Instance; }
    game::RunContext& Context() { return player->Get<game::RunContext>(); }
    game::IGameDataService& Data() { return player->Get<game::IGameDataService>(); }

    // `completed` levels lie behind the player.
    void PrepareLevel(int completed) {
        World().SetCurrentProgressCheats(completed);
        RunSeconds(0.2);
    }
    void PrepareTower(int levelIndex = 2) {
        Flow().PrepareSceneForTowerJump(game::TowerJumpData{engine::Template("runway/tower"), 1}, levelIndex);
        RunSeconds(0.2);
    }

    // What a tap on the backdrop does, whatever screen lies over it.
    static void Tap() {
        Attempt().Backdrop_PointerDown();
        Flow().BackDropClick();
    }
    // A real finger, down and up again: the main menu starts the level only when it lifts.
    void TapAt(int x) {
        player->Do(fmt::format("tap {} 1100", x));
        RunFrames(1);
    }
    void WaitForLanding() {
        player->WaitUntil([] { return !Bottle().IsInAir(); }, 5);
        RunFrames(3);
    }
    void Hop(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Tap();
            WaitForLanding();
        }
    }
    void HopUntil(const std::function<bool()>& condition) {
        for (int hops = 0; !condition(); ++hops) {
            if (hops > 500) throw std::runtime_error("hopped in vain at " + player->State().dump());
            Hop();
        }
    }
    // Puts the bottle under the deck, and lets it fall to the floor.
    static void DropToTheFloor() {
        Bottle().TeleportBottleToLocation({Bottle().Position().x, 0.5f, 0});
        RunFrames(15);
    }

    // The sounds played since the last call.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> sounds;
        const Json answer = player->Do("events");
        for (const Json& event : answer["events"])
            if (event["sink"] == "sound") sounds.push_back(event["name"]);
        return sounds;
    }

    std::optional<LocalPlayer> player;
};

}  // namespace support
