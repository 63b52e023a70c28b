/*
 * Runs the clearance job over the shipped content, then tries the clearance command on small rooms
 * whose answer is known. Each room is put together in memory from the base course, one block and a
 * single decoration, so whatever is found must come from that decoration.
 */
#include <gmock/gmock.h>

#include "engine/scene/assets.h"
#include "playtest/session.h"
#include "support/player.h"

namespace {

using support::Json;

TEST(Clearance, NothingStandsWhereTheBottleFliesAndLandsInAnyShippedRoomLevelOrTower) {
    playtest::Arguments everything("");
    EXPECT_EQ(playtest::Job::Find("clearance")({}, everything), 0);
}

// A jump from the first platform of the course lands on the block 3.6 m on; over the gap it passes y = 4.2.
TEST(Clearance, FindsWhatIsDrawnInTheWayButNotWhatStandsBehindItOrIsHeldBack) {
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    engine::Assets::AddFolder(build / "tests/playtest/assets");
    support::LocalPlayer player;
    player.ReachMenu();
    // Two of the five should be found: the lamp in the flight path and the knob 0.3 tall on the
    // block. Moving the lamp 0.45 in depth, giving it a collider or flattening the knob to 0.03
    // clears the room.
    const struct {
        const char* decor;
        bool found;
    } cases[] = {
        {R"({"name": "Lamp", "position": [3, 4.2, 0], "MeshRenderer": {"mesh": {"sphere": 0.2}}})", true},
        {R"({"name": "Lamp", "position": [3, 4.2, 0.45], "MeshRenderer": {"mesh": {"sphere": 0.2}}})", false},
        {R"({"name": "Lamp", "position": [3, 4.2, 0], "MeshRenderer": {"mesh": {"sphere": 0.2}},
             "SphereCollider": {"radius": 0.2}})",
         false},
        {R"({"name": "Knob", "position": [4.8, 1.5, 0], "MeshRenderer": {"mesh": {"box": [0.1, 0.3, 0.1], "on": [0, 0, 0]}}})",
         true},
        {R"({"name": "Knob", "position": [4.8, 1.5, 0], "MeshRenderer": {"mesh": {"box": [1, 0.03, 1], "on": [0, 0, 0]}}})",
         false},
    };
    int course = 0;
    for (const auto& c : cases) {
        // A name of its own for each case, clearance_1 to clearance_5, so no case replaces the
        // room of another.
        const std::string name = fmt::format("courses/clearance_{}", ++course);
        engine::Assets::Provide(name, fmt::format(R"({{"template": "courses/base", "children": [
            {{"template": "courses/block", "position": [4.8, 1.5, 0]}}, {}]}})",
                                                  c.decor));
        player.Do("load room " + name);
        player.Wait(0.5);
        const Json found = player.Do("clearance")["found"];
        EXPECT_EQ(found.size(), c.found ? 1u : 0u) << c.decor << "\n" << found;
        // A failed EXPECT does not end the test, so the size is checked again before the first
        // entry is read.
        if (c.found && found.size() == 1) {
            EXPECT_EQ(found[0]["room"], "course");
        }
    }
}

}  // namespace
