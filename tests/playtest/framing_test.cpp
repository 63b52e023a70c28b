#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/scene/assets.h"
#include "playtest/session.h"
#include "support/player.h"

namespace {

using support::Json;

class Framing : public testing::TestWithParam<std::pair<int, int>> {};

// The winning run of every designed level, chainable room, tower and challenge keeps the whole bottle below the
// counters along the top, on a phone, a tall phone and a tablet.
TEST_P(Framing, KeepsTheBottleBelowTheCountersThroughEveryWinningRun) {
    app::LaunchOptions options;
    std::tie(options.engine.screenWidth, options.engine.screenHeight) = GetParam();
    playtest::Arguments everything("");
    EXPECT_EQ(playtest::Job::Find("framing")(options, everything), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, Framing,
                         testing::Values(std::pair(1080, 1920), std::pair(1080, 2400), std::pair(1536, 2048)));

// Steps 2 m up, each a double jump from the one before: to the third, 7.5 m high, the bottle rises over the top of
// the screen, higher than any room may take it. A single step keeps it in view.
TEST(FramingCheck, FailsARunThatTakesTheBottleBehindTheCounters) {
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const struct {
        int steps;
        int exit;
    } cases[] = {{3, 1}, {1, 0}};
    for (const auto& c : cases) {
        std::vector<std::string> steps;
        for (int step = 1; step <= c.steps; ++step)
            steps.push_back(
                fmt::format(R"({{"template": "courses/block", "with": {{"width": 1.6}}, "position": [{}, {}, 0]}})",
                            1.2 + 3.4 * step, 1.5 + 2 * step));
        engine::Assets::AddFolder(build / "tests/playtest/assets");  // for this game: each job starts one afresh
        engine::Assets::Provide("courses/stairs", fmt::format(R"({{"template": "courses/base", "with": {{"length": {}}},
            "children": [{}]}})",
                                                              8 + 3.4 * c.steps, fmt::join(steps, ", ")));
        playtest::Arguments course("room courses/stairs");
        EXPECT_EQ(playtest::Job::Find("framing")({}, course), c.exit) << c.steps;
    }
}

}  // namespace
