/*
 * Registers UIInstaller, which binds the three UI objects held in its fields, and the factories
 * and services that the scope makes to go with them. As in GameInstaller, the fields must be
 * filled before InstallBindings dereferences them.
 */
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/ripple_vfx.h"
#include "game/ui/framework/run_display.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/view_factories.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "game/ui/play_ui_bridge.h"
#include "game/ui/results/result_panel.h"

namespace app {

using namespace game;

// The UI's share of the game scene's scope.
class UIInstaller : public Installer {
public:
    static void Describe(Fields<UIInstaller>& fields);
    void InstallBindings(Scope& scope) override;

private:
    Ref<UIRoot> _uiRoot;
    Ref<UIManager> _uiManager;
    Ref<LeaderboardUI> _leaderboard;
};

static const Registered<UIInstaller> registered;

void UIInstaller::Describe(Fields<UIInstaller>& fields) {
    // These names keep the member's underscore, unlike those in GameInstaller; they are strings,
    // so renaming a member leaves them as they are.
    fields.Add("_uiRoot", &UIInstaller::_uiRoot)
        .Add("_uiManager", &UIInstaller::_uiManager)
        .Add("_leaderboard", &UIInstaller::_leaderboard);
}

void UIInstaller::InstallBindings(Scope& scope) {
    scope.BindInstance(*_uiRoot);
    scope.BindInstance(*_uiManager);
    scope.BindInstance(*_leaderboard);
    scope.Bind<HUDFactory>();
    scope.Bind<ScreensFactory>();
    scope.Bind<PopupsFactory>();
    scope.Bind<RunDisplay>();
    scope.Bind<IPlayUI, PlayUIBridge>();
    scope.Bind<ResultServices>();
    // Can be asked for by class or by interface, and is made without waiting for a request.
    scope.Bind<RippleVfxService>().AlsoAs<IRippleVfxService>().AtOnce();
}

}  // namespace app
