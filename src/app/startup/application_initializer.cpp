/*
 * Takes the game from launch to ready through one sequence of awaited steps: data, sign-in,
 * synchronization, consent, application id, SDKs, remote config. Init starts the sequence and
 * keeps the caller's callback; InitAsync runs it and then either calls back or shows the failure.
 * Services that answer by callback become awaitable: a flag is cleared, the callback sets it, and
 * a task polls it. Consent is settled before InitSDKs, so that the player's answer is known by
 * then.
 */
#include "app/startup/application_initializer.h"

#include "app/identity/application_identity.h"
#include "consent/i_consent_flow.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "game/data/i_ads_controller.h"
#include "game/data/i_analytics_controller.h"
#include "game/data/i_app_analytics.h"
#include "game/data/i_attribution_controller.h"
#include "game/data/i_consent.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_settings_service.h"
#include "game/data/i_platform_services.h"
#include "game/data/i_static_data_service.h"
#include "game/progression/notifications/notification_service.h"
#include "game/save/callbacks.h"
#include "game/save/i_overlay_service.h"
#include "game/save/playtime_service.h"
#include "game/save/restart_services.h"
#include "game/save/save_load_coordinator.h"
#include "platform/ads_sdk.h"
#include "platform/attribution_sdk.h"

namespace app {

using namespace game;

namespace {

constexpr int kTargetFrameRate = 60;
constexpr double kRemoteConfigTimeout = 5.5;  // seconds of real time
constexpr const char* kFailureSyncMessage = "Failed to sync progress. Try again in Settings.";
constexpr const char* kFailureStartMessage = "The game could not start. Please close it and try again.";

// The game can do without each of these controllers, so one that is missing or fails stops nothing.
template <class Controller, class... Args>
void InitSafely(Args&... args) {
    if (Controller::Instance) Guarded([&] { Controller::Instance->Init(args...); });
}

Task WaitUntilAsync(std::function<bool()> condition) {
    Until met(std::move(condition));
    co_await met;
}

}  // namespace

void ShowStartFailure(IOverlayService& overlays) {
    overlays.ShowLoadingError(kFailureStartMessage);
}

ApplicationInitializer::ApplicationInitializer(IStaticDataService& staticData, IGameDataService& gameData,
                                               IPlatformAuthService& auth, SaveLoadCoordinator& coordinator,
                                               PlaytimeService& playtime, NotificationService& notifications,
                                               IOverlayService& overlays, consent::IConsentFlow& consentFlow,
                                               ApplicationIdentity& identity, platform::IAdsSdk& adsSdk,
                                               platform::IAttributionSdk& attributionSdk)
    : _staticData(staticData),
      _gameData(gameData),
      _auth(auth),
      _coordinator(coordinator),
      _playtime(playtime),
      _notifications(notifications),
      _overlays(overlays),
      _consentFlow(consentFlow),
      _identity(identity),
      _adsSdk(adsSdk),
      _attributionSdk(attributionSdk) {}

// Once initialized, the callback is called straight away. While the sequence runs, a second Init
// only replaces the stored callback, so the earlier one is not called. After a failure the
// sequence has ended, and Init runs it again from the first step.
void ApplicationInitializer::Init(Action onInitialized) {
    if (_isInitialized) return Call(onInitialized);
    _onInitalized = std::move(onInitialized);
    if (!_sequence.IsRunning()) _sequence = Start(InitAsync());
}

Task ApplicationInitializer::InitAsync() {
    try {
        co_await RunSteps();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        ShowStartFailure(_overlays);
        // _isInitialized stays false, and the callback is not called.
        co_return;
    }
    // Set before the callback, so that an Init made from within it is answered at once.
    _isInitialized = true;
    Call(std::exchange(_onInitalized, {}));
}

Task ApplicationInitializer::RunSteps() {
    Application::SetTargetFrameRate(kTargetFrameRate);
    // An exception from an unguarded step such as this one ends the start; the guarded steps may
    // fail without stopping those after them.
    _staticData.Load();
    Guarded([this] { _playtime.Init(); });
    co_await WaitForPlatformAuthenticationAsync();
    co_await WaitForSynchronizationAsync();
    Guarded([this] { _gameData.GameSettingsService().ApplySettings(); });
    Guarded([this] { _notifications.Init(); });
    InitSafely<IAppAnalytics>(_gameData);
    co_await WaitForUserConsentAsync();
    OnUserConsentFlowFinished();
    co_await RequestApplicationIdAsync();
    InitSDKs();
    co_await WaitForRemoteConfigAsync();
}

Task ApplicationInitializer::WaitForPlatformAuthenticationAsync() {
    // Cleared before the request, so that a callback made while Authenticate is still running is
    // not lost. This method is no coroutine: the request goes out as soon as it is called, and
    // just the waiting is left to the task. The wait has no time limit, so the start goes on only
    // when the callback comes.
    _platformAuthenticationFinished = false;
    _auth.Authenticate(WhileAlive([this] { _platformAuthenticationFinished = true; }));
    return WaitUntilAsync([this] { return _platformAuthenticationFinished; });
}

Task ApplicationInitializer::WaitForSynchronizationAsync() {
    _synchronizationFinished = false;
    _coordinator.Synchronize(WhileAlive([this](ESynchronizationStatus status) { OnSynchronizationFinished(status); }));
    return WaitUntilAsync([this] { return _synchronizationFinished; });
}

void ApplicationInitializer::OnSynchronizationFinished(ESynchronizationStatus status) {
    _synchronizationFinished = true;
    // Done after a failed synchronization as well; a failure only shows a message, and the start
    // goes on.
    RememberSignedInAccount(_gameData, _auth);
    if (status == ESynchronizationStatus::Failure) _overlays.ShowMessageOverlay(kFailureSyncMessage);
}

Task ApplicationInitializer::WaitForUserConsentAsync() {
    _userConsentFlowFinished = false;
    _consentFlow.StartFlow(WhileAlive([this] { _userConsentFlowFinished = true; }));
    return WaitUntilAsync([this] { return _userConsentFlowFinished; });
}

// Run by the sequence and not by the flow's callback, so that a failure here shows and leaves nothing waiting.
void ApplicationInitializer::OnUserConsentFlowFinished() {
    // One answer covers advertising and analytics alike, and is both stored and passed on.
    const bool consent = _consentFlow.GdprConsent();
    _gameData.Consent().SetAdvertisingConsent(consent);
    _gameData.Consent().SetAnalyticsConsent(consent);
    if (IAnalyticsController::Instance) IAnalyticsController::Instance->SetConsent(consent);
    _adsSdk.SetHasUserConsent(consent);
    _adsSdk.SetDoNotSell(false);
}

Task ApplicationInitializer::RequestApplicationIdAsync() {
    // With the default options this can hold up the start for about 15 seconds: two attempts of 5
    // with a pause of 5 between them. Without an id the SDKs are still initialized.
    const ApplicationIdentity::IdResult id = co_await _identity.RequestAsync();
    if (!id.IsSuccess) co_return;
    _attributionSdk.SetCustomerUserId(id.Result);
    _adsSdk.SetUserId(id.Result);
}

void ApplicationInitializer::InitSDKs() {
    InitSafely<IAnalyticsController>();
    InitSafely<IAttributionController>();
    InitSafely<IAdsController>();
}

Task ApplicationInitializer::WaitForRemoteConfigAsync() {
    // The start time is captured when the task is made. The controller is looked up anew at each
    // poll, and having none ends the wait. With the fetch unfinished, the wait goes on at 5.4
    // seconds and gives up at 5.6.
    return WaitUntilAsync([start = Time::RealNow()] {
        const Ref<IAnalyticsController> analytics = IAnalyticsController::Instance;
        return !analytics || analytics->RemoteConfigFetched() || Time::RealNow() - start > kRemoteConfigTimeout;
    });
}

}  // namespace app
