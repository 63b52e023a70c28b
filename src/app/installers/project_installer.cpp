/*
 * Binds what lasts across scenes: static and player data, overlays, platform adapters, saving,
 * consent and the start sequence. Apart from InstallServices it only registers types, and Game has
 * the AtOnce ones made when the whole list is complete. An AtOnce type may therefore need one that
 * is bound further down, but whatever it needs must be bound before CreateAtOnceBindings runs.
 */
#include "app/installers/project_installer.h"

#include "app/identity/application_identity.h"
#include "app/installers/services_installer.h"
#include "app/startup/application_initializer.h"
#include "app/static_data_service.h"
#include "consent/user_consent_manager.h"
#include "game/data/game_data_service.h"
#include "game/debug/debug_option.h"
#include "game/debug/debug_options.h"
#include "game/play/flow/run_context.h"
#include "game/progression/notifications/notification_service.h"
#include "game/save/cloud_save_load_service.h"
#include "game/save/game_services_adapters.h"
#include "game/save/local_save_load_service.h"
#include "game/save/playtime_service.h"
#include "game/save/restart_services.h"
#include "game/save/save_failure_notice.h"
#include "game/save/save_load_coordinator.h"
#include "game/save/save_sync_resolver.h"
#include "game/save/scene_load_service.h"
#include "game/ui/framework/view_factories.h"
#include "game/ui/overlays/overlay_service.h"

namespace app {

using namespace game;

namespace {

void BindOverlays(Scope& scope) {
    scope.Bind<OverlaysFactory>();
    // AlsoAs gives the binding a second name: it can be asked for as OverlayService or as
    // IOverlayService, which ApplicationInitializer takes.
    scope.Bind<OverlayService>().AlsoAs<IOverlayService>();
    scope.Bind<ITransientMessageService, TransientMessageService>();
}

void BindPlatformServices(Scope& scope) {
    scope.Bind<IPlatformAuthService, GameServicesAuthService>();
    scope.Bind<IPlatformAchievementsService, GameServicesAchievementsService>();
    scope.Bind<IPlatformCloudSaveService, GameServicesCloudSaveService>();
}

void BindSaveLoad(Scope& scope) {
    scope.Bind<LocalSaveLoadService>();
    scope.Bind<CloudSaveLoadService>();
    scope.Bind<SaveSyncResolver>();
    scope.Bind<SaveLoadCoordinator>();
    // Exists before the first scene loads, as Game makes the AtOnce bindings first.
    scope.Bind<SaveFailureNotice>().AtOnce();
}

}  // namespace

void ProjectInstaller::InstallBindings(Scope& scope) {
    scope.Bind<IStaticDataService, StaticDataService>();
    scope.Bind<IGameDataService, GameDataService>().AtOnce();
    scope.Bind<RunContext>();
    BindOverlays(scope);
    scope.Bind<PlaytimeService>();
    BindPlatformServices(scope);
    BindSaveLoad(scope);
    scope.Bind<SceneLoadService>();
    scope.Bind<LateAuthRestartService>();
    scope.Bind<LateSyncRestartService>();
    scope.Bind<NotificationService>();
    // ApplicationInitializer knows the consent manager only as IConsentFlow.
    scope.Bind<consent::UserConsentManager>().AlsoAs<consent::IConsentFlow>();
    scope.Bind<DebugOptionRegistry>();
    scope.Bind<DebugOptions>().AtOnce();
    scope.Bind<ApplicationIdentity>();
    scope.Bind<ApplicationInitializer>();
    // Does more than bind: it also sets the right-to-left writer and instantiates the banner
    // backdrop.
    InstallServices(scope);
}

}  // namespace app
