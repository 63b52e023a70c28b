#pragma once

#include "engine/core/task.h"
#include "game/save/save_types.h"

namespace consent {
class IConsentFlow;
}

namespace platform {
class IAdsSdk;
class IAttributionSdk;
}  // namespace platform

namespace game {
class IGameDataService;
class IOverlayService;
class IPlatformAuthService;
class IStaticDataService;
class NotificationService;
class PlaytimeService;
class SaveLoadCoordinator;
}  // namespace game

namespace app {

class ApplicationIdentity;

// Puts an error text on the loading overlay, so that nobody waits for a start that will not come.
void ShowStartFailure(game::IOverlayService& overlays);

// The start-up sequence, which runs once per process: sign-in, the saved game, consent and the vendors' services.
class ApplicationInitializer : public engine::Owner {
public:
    ApplicationInitializer(game::IStaticDataService& staticData, game::IGameDataService& gameData,
                           game::IPlatformAuthService& auth, game::SaveLoadCoordinator& coordinator,
                           game::PlaytimeService& playtime, game::NotificationService& notifications,
                           game::IOverlayService& overlays, consent::IConsentFlow& consentFlow,
                           ApplicationIdentity& identity, platform::IAdsSdk& adsSdk,
                           platform::IAttributionSdk& attributionSdk);

    // The action runs when the sequence has finished: at once, if it already has. While the sequence runs, a second
    // call only replaces the action.
    void Init(engine::Action onInitialized);
    bool IsInitialized() const { return _isInitialized; }

private:
    engine::Task InitAsync();
    engine::Task RunSteps();
    engine::Task WaitForPlatformAuthenticationAsync();
    engine::Task WaitForSynchronizationAsync();
    void OnSynchronizationFinished(game::ESynchronizationStatus status);
    engine::Task WaitForUserConsentAsync();
    void OnUserConsentFlowFinished();
    engine::Task RequestApplicationIdAsync();
    static void InitSDKs();
    static engine::Task WaitForRemoteConfigAsync();

    game::IStaticDataService& _staticData;
    game::IGameDataService& _gameData;
    game::IPlatformAuthService& _auth;
    game::SaveLoadCoordinator& _coordinator;
    game::PlaytimeService& _playtime;
    game::NotificationService& _notifications;
    game::IOverlayService& _overlays;
    consent::IConsentFlow& _consentFlow;
    ApplicationIdentity& _identity;
    platform::IAdsSdk& _adsSdk;
    platform::IAttributionSdk& _attributionSdk;

    engine::Routine _sequence;
    engine::Action _onInitalized;
    bool _isInitialized = false;
    bool _platformAuthenticationFinished = false;
    bool _synchronizationFinished = false;
    bool _userConsentFlowFinished = false;
};

}  // namespace app
