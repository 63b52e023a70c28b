/*
 * Raises the save service's overlays by hand, with made-up contents, and pictures each one. The
 * loading view is taken before the menu is reached; the service is asked for its overlays only
 * after that.
 */
#include "game/save/i_overlay_service.h"
#include "playtest/gallery.h"

namespace playtest {
namespace {

using namespace game;

const Exhibit overlays("overlays", Exhibit::kEveryShape, [](Gallery& gallery) {
    gallery.Wait(0.2);
    gallery.Shoot("loading");
    gallery.ReachMenu();

    IOverlayService& service = gallery.Get<IOverlayService>();
    service.ShowMessageOverlay("Failed to sync progress. Try again in Settings.");
    gallery.Wait(1);
    gallery.Shoot("message");
    gallery.Wait(2);

    // Neither save leads in everything: the first has 190'000 against 11'220, the second 530
    // against 412, and both have 2350. The callback is empty, so the choice made below has no
    // effect through it.
    service.ShowSaveConflictOverlay("Local player", {190'000, 412, 2350, 31, 7, EBottleType::Bottle3},
                                    {11'220, 530, 2350, 12, 2, EBottleType::BottleDefault}, [](auto) {});
    gallery.Wait(0.5);
    gallery.Shoot("save_conflict");
    gallery.Click("_localSaveView");
    gallery.Click("_useButton");
    gallery.Wait(0.5);
    gallery.Shoot("save_conflict_confirm");
    gallery.Click("_yesButton");

    service.ShowLoadingError("The game could not start.");
    gallery.Shoot("loading_error");
});

}  // namespace
}  // namespace playtest
