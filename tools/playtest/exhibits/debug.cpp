/*
 * Pictures the developer tools in three places: while the game loads, in the menu and over a run.
 * Clicks on named controls lead from one picture to the next, so the steps work only in this
 * order.
 */
#include <fmt/format.h>

#include "engine/core/application.h"
#include "playtest/gallery.h"
#include "playtest/outcomes.h"

namespace playtest {
namespace {

void ScrollDown(Gallery& gallery) {
    const int x = engine::Screen::Width() / 4;
    // The x is used for both ends, which keeps the drag vertical: on a 1080 by 1920 screen it goes
    // from (270, 100) to (270, 1440).
    gallery.Do(fmt::format("drag {0} 100 {0} {1}", x, engine::Screen::Height() * 3 / 4));
    gallery.Wait(2);
}

void ShowDebugTools(Gallery& gallery) {
    gallery.Do("frames 2");
    gallery.Do("key f1");
    gallery.Shoot("while_loading");
    gallery.Do("key f1");
    gallery.ReachMenu();
    gallery.Shoot("corner_button");
    gallery.Click("debugBtn");
    gallery.Shoot("options");
    ScrollDown(gallery);
    gallery.Shoot("options_end");
    gallery.Click("bodyInfoBtn");
    gallery.Click("debugBtn");
    gallery.Click("slidersBtn");
    StartRun(gallery);
    gallery.Wait(0.3);
    gallery.Shoot("sliders");
}

const Exhibit debug("debug", Exhibit::kEveryShape, ShowDebugTools, /*developerMode=*/true);

}  // namespace
}  // namespace playtest
