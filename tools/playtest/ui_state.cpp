/*
 * Adds the names of the visible overlays and popups, and of the top screen, to the reported state.
 */
#include "game/ui/framework/base_popup.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_factories.h"
#include "game/ui/framework/window_ui.h"
#include "game/ui/overlays/base_overlay.h"
#include "playtest/state_command.h"

namespace playtest {
namespace {

using namespace game;

template <class Views>
Json VisibleNames(const Views& views) {
    Json names = Json::array();
    for (const auto& [type, view] : views)
        if (view->IsVisible()) names.push_back(EnumName(type));
    return names;
}

void ReportViews(Json& state) {
    Scope& scope = Engine::CurrentScene().CurrentScope();
    state["overlays"] = VisibleNames(scope.Get<OverlaysFactory>().InstantiatedOverlays());
    // Overlays are reported even without a UIManager. The "popups" key is then missing rather than
    // an empty list, and "screen" is missing also when there is no top screen.
    if (!UIManager::Instance) return;
    state["popups"] = VisibleNames(scope.Get<PopupsFactory>().InstantiatedPopups());
    if (const WindowUI* top = UIManager::Instance->TopScreen()) state["screen"] = EnumName(top->ScreenType());
}

const StateReporter views(&ReportViews, StateReporter::When::Always);

}  // namespace
}  // namespace playtest
