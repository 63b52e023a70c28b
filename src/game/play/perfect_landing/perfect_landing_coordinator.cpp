/*
 * Carries a touched zone through to its payment. A zone is remembered as pending and handed to the
 * detector, whose verdict comes back as an event: a perfect one uses up the zone, extends the
 * streak and pays, any other drops the zone and resets the streak. Crashes and revives reset the
 * streak as well. The observer at the end watches for take-offs, which cut short a verdict that is
 * still awaited.
 */
#include "game/play/perfect_landing/perfect_landing_coordinator.h"

#include "engine/audio/audio.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/lists.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/perfect_landing/perfect_landing_spots.h"

namespace game {
namespace {

constexpr std::string_view kRewardSound = "SFX_Ding_plus_1";
constexpr std::string_view kStreakSound = "SFX_Sphere_streak";

}  // namespace

PerfectLandingCoordinator::PerfectLandingCoordinator(const PerfectLandingConfig& config, BottleControl& bottle,
                                                     RunContext& run, IGameDataService& gameData,
                                                     PerfectLandingStreakTracker& streak,
                                                     PerfectLandingTutorialState& tutorial,
                                                     PerfectLandingVfxPresenter& presenter)
    : _config(config),
      _bottle(bottle),
      _run(run),
      _gameDataService(gameData),
      _streak(streak),
      _tutorial(tutorial),
      _presenter(presenter),
      _detector(bottle, config) {
    // These are the detector's only two outcomes, and a cancelled resolution arrives through the
    // second.
    _detector.PerfectLandingResolved.Subscribe(this, &PerfectLandingCoordinator::OnPerfectLanding);
    _detector.LandingResolvedNonPerfect.Subscribe(this, &PerfectLandingCoordinator::OnNonPerfectLanding);
    bottle.OnBottleCrashed.Subscribe(this, &PerfectLandingCoordinator::ResetStreak);
    run.EndlessReviveAction.Subscribe(this, &PerfectLandingCoordinator::ResetStreak);
}

bool PerfectLandingCoordinator::IsModeAllowed() const {
    return Contains(_config.allowedModes, _run.CurrentGameMode());
}

void PerfectLandingCoordinator::HandleZoneTriggered(Ref<PerfectLandingZone> zone) {
    // A used zone is turned away here, so it cannot start another resolution.
    if (!IsModeAllowed() || !zone || zone->Used) return;
    _pendingZone = zone;
    _detector.BeginResolution(zone);
}

// A crystal pays at once, without the detector, the tutorial or the streak. PlayReward already
// plays the reward sound, and the streak sound is added to it.
void PerfectLandingCoordinator::HandleZoneTriggered(const CristalCollectable&) {
    PlayReward(_bottle->Position(), _config.rewardAmount);
    Audio::Play(kStreakSound);
    _bottle->Effects().PerfectLandingCristalCollected();
}

void PerfectLandingCoordinator::HandleLandingOutsideZone() {
    // Cancelling raises the non-perfect event, so the pending zone and the streak are cleared in
    // OnNonPerfectLanding and not here. With no verdict awaited, a take-off changes nothing.
    if (IsModeAllowed() && _detector.IsAwaitingResolution()) _detector.CancelResolution();
}

void PerfectLandingCoordinator::OnNonPerfectLanding() {
    _pendingZone = nullptr;
    ResetStreak();
}

void PerfectLandingCoordinator::OnPerfectLanding() {
    if (!_pendingZone) return;
    // Empties the pending zone and marks it used in one step, so the same zone cannot pay twice.
    std::exchange(_pendingZone, nullptr)->Used = true;
    const int streak = _streak.Extend();
    const Vec3 position = _bottle->Position();
    TeachAndReward(position);
    // The sign test guards the modulo against zero. With an interval of 3, streaks of 3 and 6 play
    // the sound, and 4 does not.
    if (_config.streakEveryN > 0 && streak % _config.streakEveryN == 0) Audio::Play(kStreakSound);
    _presenter.ShowCombo(position, streak);
}

// While tutorial stages remain, a landing shows its word first and pays after the delay; once they
// are done, it pays straight away.
void PerfectLandingCoordinator::TeachAndReward(Vec3 position) {
    const int stage = _tutorial.Stage();
    if (stage == PerfectLandingTutorialState::kStages) return PlayReward(position, _config.rewardAmount);
    _presenter.ShowTutorial(position, stage == 0 ? _config.firstTutorialText : _config.secondTutorialText);
    _tutorial.Advance();
    // The position is captured by value, so the reward appears where the bottle landed even if it
    // has moved since.
    After(_config.delayBetweenTutorialAndReward, [this, position] { PlayReward(position, _config.rewardAmount); });
}

void PerfectLandingCoordinator::PlayReward(Vec3 position, int amount) {
    _gameDataService.PlayerProgressService().AddGems(amount);
    _presenter.ShowReward(position, amount);
    Audio::Play(kRewardSound);
}

PerfectLandingObserver::PerfectLandingObserver(BottleControl& bottle, PerfectLandingCoordinator& coordinator)
    : _bottle(bottle), _coordinator(coordinator) {}

// Take-offs are reported only after this call; the constructor subscribes to nothing.
void PerfectLandingObserver::Init() {
    _bottle->BottleStatusAsObservable().Subscribe(this, [this](BottleControl::BottleStatus status) {
        // The exchange must stay on the left of the test: it has to store every status, and behind
        // the other condition it would be skipped while landed, so no take-off would ever be seen.
        if (std::exchange(_wasLanded, status.isLanded) && !status.isLanded) _coordinator.HandleLandingOutsideZone();
    });
}

}  // namespace game
