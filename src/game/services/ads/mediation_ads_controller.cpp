/*
 * Decides for each request whether a full-screen ad is shown, and carries the game on when an
 * interstitial is not. Init has to run first: the channels attach, and so begin to load, only when
 * the service reports that it is initialized. The interstitial and rewarded channels report
 * through one funnel. A single elapsed time, added to in Tick and set back to 0 by ads of both
 * kinds, keeps interstitials apart.
 */
#include "game/services/ads/mediation_ads_controller.h"

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/world_control.h"
#include "game/services/ads/ad_settings.h"
#include "platform/preferences.h"

namespace game {

using platform::AdFormat;

MediationAdsController::MediationAdsController(platform::IAdsSdk& sdk, platform::IAnalyticsSdk& analytics,
                                               const platform::IDevice& device,
                                               const platform::IPreferences& preferences, IGameDataService& gameData,
                                               const RunContext& run)
    : _sdk(sdk),
      _preferences(preferences),
      _gameData(gameData),
      _run(run),
      _funnel(analytics, device, gameData),
      _interstitial(sdk, AdSettings::Load().INTERSTITIAL_AD_ID, _funnel),
      _banner(sdk, AdSettings::Load().BANNER_AD_ID),
      _rewarded(sdk, AdSettings::Load().REWARDED_AD_ID, _funnel, gameData.TaskProgressService()) {
    Instance = this;
    _rewarded.OnAdLoaded.Subscribe(this, [this] { OnRewardedLoaded.RaiseGuarded(); });
    _rewarded.OnRewardHandled.Subscribe(this, &MediationAdsController::OnRewardHandled);
    Application::OnFocus().Subscribe(this, [](bool focused) {
        if (focused) Audio::SetMuted(false);
    });
}

void MediationAdsController::Init() {
    // Subscribed before Initialize, so that an answer given during that call is not missed.
    _sdk.OnInitialized().Subscribe(this, &MediationAdsController::AttachChannels);
    _sdk.SetVerboseLogging(Application::IsDeveloperMode());
    _sdk.SetCreativeDebuggerEnabled(Application::IsDeveloperMode());
    _sdk.Initialize();
    _adDelay = _preferences.GetInt(kAdDelayKey, _adDelay);
}

void MediationAdsController::AttachChannels() {
    // An AdChannel attaches only once, so a repeated event does not subscribe or load a second
    // time.
    _interstitial.Attach();
    _banner.Attach();
    _rewarded.Attach();
}

void MediationAdsController::Tick() {
    if (_timerEnabled) _timeElapsed += Time::Delta();
}

void MediationAdsController::ShowInterstitialIfAvailable(const std::string& placement, Action onCompleted) {
    Log::Warning("ShowInterstitialIfAvailable: {}", placement);
    _funnel.SetPlacement(placement);
    // A caller without an action of its own gets the usual way on to the next level or a restart.
    if (!onCompleted) onCompleted = [this] { AfterInterstitial(); };
    Log::Warning("timeElapsed: {0} < AdDelay: {1}", static_cast<float>(_timeElapsed), _adDelay);
    // With a delay of 60, a request at 59.9 goes on without an ad, and one at 60 may show one. A
    // request that comes too early is not reported as a missing ad.
    if (_timeElapsed < _adDelay) {
        _interstitial.Skip(onCompleted);
    } else if (!_interstitial.IsReady()) {
        _interstitial.Skip(onCompleted);
        _funnel.NotAvailable(AdFormat::Interstitial);
    } else {
        // Only a shown ad starts the wait again. A skipped request leaves the time running, so the
        // next one can show an ad as soon as one is ready.
        _timeElapsed = 0;
        _interstitial.Show(std::move(onCompleted));
    }
}

void MediationAdsController::ShowRewarded(Action onSuccessful, const std::string& placement,
                                          const std::string& adRewardPlacement) {
    _funnel.SetPlacement(placement);
    // Without a loaded ad `onSuccessful` is not run, and the wait for the next interstitial goes
    // on unchanged.
    if (!IsRewardedLoaded()) return _funnel.NotAvailable(AdFormat::Rewarded);
    _timeElapsed = 0;
    _rewarded.Show(std::move(onSuccessful), adRewardPlacement);
}

void MediationAdsController::OnRewardHandled() {
    // Set back a second time after ShowRewarded, so that the time in between does not count
    // towards the next interstitial.
    _timeElapsed = 0;
    _gameData.OnSaveRequested.Raise();
}

void MediationAdsController::AfterInterstitial() {
    // This is the placement of the latest request, read only when the action runs.
    if (_funnel.Placement() == "milestoneScreen") return;
    GameManager& game = *GameManager::Instance;
    if (_run.IsMode(GameMode::Normal)) {
        WorldControl& world = *WorldControl::Instance;
        world.SwitchWorld(world.GetWorldTypeByLevelIndex(_gameData.PlayerProgressService().TotalProgress()));
    }
    // A win asks for a store review in whatever mode; without one, only endless mode does, and the
    // level restarts.
    if (GamePlayControl::Instance->IsWon()) {
        game.LevelNext();
        game.RequestStoreReview();
    } else {
        if (_run.IsMode(GameMode::Endless)) game.RequestStoreReview();
        game.LevelRestart();
    }
}

}  // namespace game
