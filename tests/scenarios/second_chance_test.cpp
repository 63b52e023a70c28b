/*
 * Lets a run end, takes the revive offered for an ad, and plays on, once in a normal level and
 * once in a tower. Both tests bring the run to its end themselves and then call the shared helper,
 * which revives and checks that play resumes at the checkpoint. What follows differs: the level is
 * lost again, the tower is won.
 */
#include <gmock/gmock.h>

#include "playtest/outcomes.h"
#include "support/on_screen.h"
#include "support/play_test.h"

namespace {

using namespace game;
using support::TakeEvents;
using testing::SizeIs;

class SecondChance : public support::PlayTest {
protected:
    static bool IsFinished() { return Flow().CurrentState() == GameManager::State::GameFinish; }

    void TakeItAtTheCheckpoint() {
        // Copied before the click, so the position check below compares with the checkpoint as it
        // was when the run ended.
        const Vec3 checkpoint = World().LastCheckpoint;
        // Were the checkpoint at the spawn point, a revive that merely restarted the level would
        // pass the position check too.
        ASSERT_GT(glm::distance(checkpoint, World().SpawnPoint()), 1);
        player->Click("reviveBtn");
        playtest::WatchAd(*player);
        EXPECT_EQ(player->State()["flow"], "GamePlay");
        EXPECT_EQ(player->State()["screen"], nullptr);
        EXPECT_NEAR(Bottle().Position().x, checkpoint.x, 0.01);
    }
};

TEST_F(SecondChance, InANormalLevelGoesOnFromTheCheckpointOnce) {
    Launch();
    PrepareLevel(1);
    HopUntil(IsFinished);
    TakeItAtTheCheckpoint();

    TapAt(540);
    HopUntil(IsFinished);
    player->Wait(0.6);
    EXPECT_EQ(player->State()["screen"], "GameOverScreen");
    // The run ends twice, yet it counts as one fail and, below, one finish event.
    EXPECT_EQ(Context().GetFailCount(), 1);
    const std::vector<Json> finishes = TakeEvents(*player, "level_finish");
    ASSERT_THAT(finishes, SizeIs(1));
    EXPECT_EQ(finishes[0]["continue"], 1);
    EXPECT_EQ(finishes[0]["level_count"], 1) << "going on is no new start";
}

TEST_F(SecondChance, InATowerKeepsTheStarsAndCanStillWin) {
    Assets::Provide("runway/tower", R"({"template": "rooms/base/tower", "with": {"height": 6}, "children": [
        {"template": "runway/deck", "with": {"length": 16}, "position": [-8, 0, 0]},
        {"template": "props/star", "position": [1.1, 4.2, 0]},
        {"template": "props/checkpoint", "with": {"height": 0, "reach": 1}, "position": [2.3, 1.5, 0]}]})");
    Launch();
    PrepareTower();
    TapAt(900);
    WaitForLanding();
    playtest::LoseRun(*player);
    TakeItAtTheCheckpoint();
    EXPECT_THAT(TakeEvents(*player, "rewarded_revive_tower_mode"), SizeIs(1));

    TapAt(200);
    support::RunFrames(25);
    TapAt(200);
    playtest::AwaitScreen(*player, "GameOverScreen");
    EXPECT_EQ(player->TextOf("txtHeader"), "LEVEL COMPLETED!");
    EXPECT_EQ(player->Record()["TowerJumpLevelResults"], Json({{"2", 1}}));
}

}  // namespace
