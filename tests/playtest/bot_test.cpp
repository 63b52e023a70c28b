/*
 * Sends the autoplay bot through small courses, the endless run and a tower, and checks its report
 * against the game's own state. The fixture adds the course folder and brings one player to the
 * menu; a test then loads a course or run and reads the Json that the bot hands back. The last
 * test works without the fixture: it repeats the bot's taps in a second process, where the same
 * frames and taps must lead to the same state and record.
 */
#include <gmock/gmock.h>

#include "engine/scene/assets.h"
#include "support/player.h"

namespace {

using support::Json;
using support::LocalPlayer;
using support::ProcessPlayer;
using support::TemporaryFolder;

// The game at its menu, with the test's own courses among its assets.
class Bot : public testing::Test {
protected:
    void SetUp() override {
        // The courses are found from the running binary's folder, not the working directory, so
        // the binary has to lie at the root of the build tree.
        const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        engine::Assets::AddFolder(build / "tests/playtest/assets");
        player.ReachMenu();
    }

    Json Play(const std::string& course) {
        player.Do("load room courses/" + course);
        return player.Do("autoplay");
    }

    LocalPlayer player;
};

class BotCourse : public Bot, public testing::WithParamInterface<std::string> {};

TEST_P(BotCourse, IsWonWithoutKnowingItsProp) {
    const Json run = Play(GetParam());
    EXPECT_EQ(run["won"], true) << run;
    EXPECT_EQ(player.State()["won"], true);
}

INSTANTIATE_TEST_SUITE_P(Each, BotCourse,
                         testing::Values("ferry", "lift", "skateboard", "trampolines", "hydrant", "teleport", "fading",
                                         "tipping", "laser", "flame", "fan", "freeze"),
                         [](const auto& course) { return course.param; });

TEST_F(Bot, SlackIsTheWidthOfTheNarrowestWindow) {
    // A frame's delay of the second tap lands about 4 cm further, on a platform of 50 whose very edges still count.
    const Json run = Play("narrow");
    EXPECT_EQ(run["won"], true);
    EXPECT_NEAR(run["slack"].get<int>(), 14, 2);
    EXPECT_LT(run["tightest"]["roomX"], 4.8);
}

TEST_F(Bot, StopsAliveAtAGapAndSaysWhere) {
    const Json run = Play("gap");
    EXPECT_EQ(run["won"], false);
    EXPECT_NEAR(run["stuck"]["roomX"].get<double>(), 3.5, 0.7) << run;
    EXPECT_EQ(player.State()["bottle"]["dead"], false);
}

TEST_F(Bot, ARefusedLoadChangesNothing) {
    // Both are compared afterwards, because a line refused halfway could already have changed the
    // scene or the saved record.
    const Json before = player.State(), record = player.Record();
    for (const char* line : {"load", "load normal 0", "load normal 2 3", "load tower 999", "load challenge 999",
                             "load room nowhere", "load room courses/gap above", "load sideways", "autoplay -1"})
        EXPECT_EQ(player.Try(line)["ok"], false) << line;
    EXPECT_EQ(player.State(), before);
    EXPECT_EQ(player.Record(), record);
}

// Rooms and what their props set off are destroyed behind the bottle, so the count of live objects keeps to a band.
TEST_F(Bot, KeepsTheEndlessRunFromGrowing) {
    player.Do("load endless");
    player.Do("rush 100");
    // The bound below is whole-number arithmetic: 200 objects here would allow at most 249 after
    // the longer rush.
    const int settled = player.State()["objects"];
    const Json run = player.Do("rush 300");
    ASSERT_FALSE(run.contains("stuck")) << run;
    EXPECT_LT(player.State()["objects"].get<int>(), settled * 5 / 4);
    EXPECT_EQ(player.State()["rooms"].size(), 11u);
}

// The endless run goes past its first milestone, whose popup pauses the game.
TEST(BotTaps, GiveTheSameRunInANewProcess) {
    for (const auto& [load, autoplay] : {std::pair("load endless", "autoplay 110"), {"load tower 1", "autoplay"}}) {
        // Separate data folders keep either process from reading what the other has saved.
        const TemporaryFolder first, second;
        ProcessPlayer bot(first.Path()), finger(second.Path());
        for (ProcessPlayer* player : {&bot, &finger}) {
            player->ReachMenu();
            player->Do(load);
        }
        const Json run = bot.Do(autoplay);
        EXPECT_FALSE(run.contains("stuck")) << run;

        // The next frame to be played. A tap takes up one frame itself: for taps at frames 10 and
        // 25 the finger waits 10, taps, stands at 11 and waits 14 more.
        int frame = 0;
        for (const Json& tap : run["taps"]) {
            finger.Do(fmt::format("frames {}", tap["frame"].get<int>() - frame));
            finger.Do(fmt::format("tap {} {}", tap["x"].get<int>(), tap["y"].get<int>()));
            frame = tap["frame"].get<int>() + 1;
        }
        finger.Do(fmt::format("frames {}", run["frames"].get<int>() - frame));
        EXPECT_EQ(finger.State(), bot.State());
        EXPECT_EQ(finger.Record(), bot.Record());
    }
}

}  // namespace
