/*
 * Plays one jump at each prop in a table and takes two pictures of it, the second at a moment that
 * the table sets for that prop. Every pass loads its own range and starts a new run, then freezes
 * the bottle and prepares the endless scene again before the next prop is loaded.
 */
#include <filesystem>

#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "playtest/gallery.h"
#include "playtest/outcomes.h"
#include "playtest/prop_range.h"

namespace playtest {
namespace {

constexpr double kTakeOffSeconds = 0.1;
constexpr double kFlightSeconds = 0.88;

const struct {
    const char* prop;  // in assets/props, or the path of another template
    // Rows fill these fields in order, so a row that needs only an offset still has to spell out
    // the height and the time before it.
    float height = 1.5f;
    double after = 0.6;  // seconds from the landing to the second picture
    float offset = 0;
} kShows[] = {
    {"police_car"},
    {"monster_truck", 2.2f},
    {"skateboard"},
    {"washing_machine"},
    {"sliding_shelf"},
    {"lift"},
    {"drifting_shelf"},
    {"furniture/park/balloon_ride", 2.4f},
    {"furniture/park/cable_swing", 1.8f},
    {"furniture/park/boat", 1.3f},
    {"lawn_mower", 1.1f, 0.3, 0.7f},
    {"vacuum_cleaner", 1.5f, 0.3, 0.7f},
    {"tipping_shelf", 1.5f, 1.1},
    {"falling_chair", 1.5f, 1},
    {"wheelbarrow", 1.3f, 0.8},
    {"furniture/park/seesaw", 1.5f, 1.1, 0.6f},
    {"turning_shelf"},
    {"fading_shelf", 1.5f, 1.1},
    {"parasol", 2.3f, 0.5},
    {"wood_stack", 1.5f, 0.7},
    {"book_row"},
    {"toaster", 1.5f, 0.3},
    {"trampoline", 1, 0.1},
    {"mushroom", 1.5f, 0.1},
    {"hydrant", 1.5f, 0.25},
    {"fan", 1.5f, -0.3, 1.5f},
    {"fire_grill", 1.5f, 0.05},
    {"laser", 1.5f, 0},
    {"teleport", 1.5f, -0.5, 1.2f},
    {"glass_pane", 1.5f, -0.2, 1.2f},
    {"pinwheel", 1.5f, -0.3, 1.2f},
    {"table_lamp", 2.2f},
    {"microwave"},
    {"stove", 1.5f, 1.2},
    {"loudspeaker"},
    {"television", 2},
    {"water_cooler", 2.2f},
    {"candy_machine", 2},
    {"garbage_can"},
    {"mailbox", 1.5f, 0.9},
    {"park_lamp", 2.5f},
    {"birdhouse", 2},
    {"barbecue", 1.5f, 0.3},
    {"chopping_block", 1.5f, 1.2},
};

// Every prop as the game shows it, before the bottle's jump and after its touch.
const Exhibit props("props", Exhibit::kOneShape, [](Gallery& gallery) {
    gallery.ReachMenu();
    for (const auto& show : kShows) {
        PropRange{show.prop, show.height, show.offset}.Load(gallery);
        StartRun(gallery);
        // Only the last part of the path is kept, so "furniture/park/boat" gives "boat_0" and
        // "boat_1". Two rows ending in the same word would share their picture names.
        const std::string name = std::filesystem::path(show.prop).filename();
        gallery.Wait(kTakeOffSeconds);
        gallery.Shoot(name + "_0");
        // The time already waited is taken off, so the second picture comes kFlightSeconds + after
        // from the start: 1.48 seconds with the default 0.6, and 0.38 for the teleport with -0.5,
        // which is before the landing. An after of -0.78 or less would leave nothing to wait for.
        gallery.Wait(kFlightSeconds - kTakeOffSeconds + show.after);
        gallery.Shoot(name + "_1");
        game::BottleControl::Instance->Freeze();
        gallery.Wait(1);
        gallery.Get<game::GameManager>().PrepareSceneForEndless();  // leaves the result screen, if it came to that
    }
});

}  // namespace
}  // namespace playtest
