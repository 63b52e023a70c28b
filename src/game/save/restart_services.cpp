/*
 * Takes a sign-in or a sync that the player asks for through to the reload of the scene. The
 * sign-in flow is a chain of callbacks: save, invalidate the synchronisation, sign in,
 * synchronise, reload. The sync flow saves on the device, synchronises, and reloads only when the
 * cloud's copy was applied. Each flow has a flag that turns away a second start until the
 * synchronisation has answered.
 */
#include "game/save/restart_services.h"

#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_platform_services.h"
#include "game/save/callbacks.h"
#include "game/save/i_overlay_service.h"
#include "game/save/save_load_coordinator.h"
#include "game/save/scene_load_service.h"

namespace game {
namespace {

constexpr const char* kSuccessSyncMessage = "Progress synced!";
constexpr const char* kFailureSyncMessage = "Failed to sync progress. Please try again.";

}  // namespace

void RememberSignedInAccount(IGameDataService& gameData, const IPlatformAuthService& auth) {
    if (!auth.IsAuthenticated()) return;
    gameData.AchievementService().SetHasEverAuthenticatedWithPlatform(true);
    gameData.AchievementService().SetLastPlatformUserId(auth.GetUserId());
}

void LateAuthRestartService::ManuallyAuthenticateAndRestart() {
    if (std::exchange(_isRestarting, true)) return;
    _overlays.ShowLoadingOverlay();
    _coordinator.ForceSave(WhileAlive([this] { OnSaved(); }));
}

void LateAuthRestartService::OnSaved() {
    // Comes after the save, because the coordinator writes nothing while it has no completed
    // synchronisation.
    _coordinator.InvalidateSynchronization();
    _auth.ManuallyAuthenticate(WhileAlive([this] { OnAuthenticationFinished(); }));
}

void LateAuthRestartService::OnAuthenticationFinished() {
    // Runs after a failed sign-in too; the coordinator then goes on with the device's copy.
    _coordinator.Synchronize(WhileAlive([this](ESynchronizationStatus) { OnSynchronizationFinished(); }));
}

void LateAuthRestartService::OnSynchronizationFinished() {
    _isRestarting = false;
    // Has to follow the synchronisation, which replaces the current record: a note made earlier
    // would go into the old one.
    RememberSignedInAccount(_gameData, _auth);
    _scenes.LoadGameSceneAsync();  // the new scene's start hides the loading overlay
}

void LateSyncRestartService::ManuallySynchronizeAndRestart(Callback callback) {
    // The sign-in is tested first, so a call made while signed out leaves the flag unset.
    if (!_auth.IsAuthenticated() || std::exchange(_isSynchronizing, true)) return;
    _callback = std::move(callback);
    _coordinator.ForceLocalSave();
    _coordinator.InvalidateSynchronization();
    _coordinator.Synchronize(WhileAlive([this](ESynchronizationStatus status) { OnSynchronizationFinished(status); }));
}

void LateSyncRestartService::OnSynchronizationFinished(ESynchronizationStatus status) {
    _isSynchronizing = false;
    const bool failed = status == ESynchronizationStatus::Failure;
    const bool isRestarting = status == ESynchronizationStatus::SuccessCloudApplied;
    _overlays.ShowMessageOverlay(failed ? kFailureSyncMessage : kSuccessSyncMessage);
    if (isRestarting) {
        _overlays.ShowLoadingOverlay();
        _scenes.LoadGameSceneAsync();
    }
    // The callback is taken out before it runs, so it can start another sync and pass a new
    // callback.
    Guarded([&] { Call(std::exchange(_callback, {}), isRestarting); });
}

}  // namespace game
