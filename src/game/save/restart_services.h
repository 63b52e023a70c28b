#pragma once

#include <functional>

#include "game/data/prelude.h"
#include "game/save/save_types.h"

namespace game {

class IGameDataService;
class IOverlayService;
class IPlatformAuthService;
class SaveLoadCoordinator;
class SceneLoadService;

// Notes in the current record which account is signed in, if any: achievement progress is kept per account.
void RememberSignedInAccount(IGameDataService& gameData, const IPlatformAuthService& auth);

// The settings' sign-in button: saves, signs in, synchronises, and reloads the scene however that ends.
class LateAuthRestartService : public Owner {
public:
    LateAuthRestartService(IGameDataService& gameData, IPlatformAuthService& auth, SaveLoadCoordinator& coordinator,
                           SceneLoadService& scenes, IOverlayService& overlays)
        : _gameData(gameData), _auth(auth), _coordinator(coordinator), _scenes(scenes), _overlays(overlays) {}

    void ManuallyAuthenticateAndRestart();

private:
    void OnSaved();
    void OnAuthenticationFinished();
    void OnSynchronizationFinished();

    IGameDataService& _gameData;
    IPlatformAuthService& _auth;
    SaveLoadCoordinator& _coordinator;
    SceneLoadService& _scenes;
    IOverlayService& _overlays;
    bool _isRestarting = false;
};

// The settings' sync button: synchronises, says how it went, and reloads the scene when the cloud's copy was taken.
class LateSyncRestartService : public Owner {
public:
    using Callback = std::function<void(bool isRestarting)>;

    LateSyncRestartService(IPlatformAuthService& auth, SaveLoadCoordinator& coordinator, SceneLoadService& scenes,
                           IOverlayService& overlays)
        : _auth(auth), _coordinator(coordinator), _scenes(scenes), _overlays(overlays) {}

    // Signed out, or while an earlier call runs, it does nothing and never calls back.
    void ManuallySynchronizeAndRestart(Callback callback);

private:
    void OnSynchronizationFinished(ESynchronizationStatus status);

    IPlatformAuthService& _auth;
    SaveLoadCoordinator& _coordinator;
    SceneLoadService& _scenes;
    IOverlayService& _overlays;
    bool _isSynchronizing = false;
    Callback _callback;
};

}  // namespace game
