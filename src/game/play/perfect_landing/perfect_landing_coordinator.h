/*
 * Declares the coordinator, which owns the detector and reacts to its events, and the observer,
 * which reports take-offs to the coordinator. The streak, the tutorial state and the presenter are
 * passed in by reference and must outlive the coordinator.
 */
#pragma once

#include "game/play/perfect_landing/perfect_landing_detector.h"
#include "game/play/perfect_landing/perfect_landing_progress.h"
#include "game/play/perfect_landing/perfect_landing_vfx_presenter.h"

namespace game {

class CristalCollectable;
class RunContext;

// Turns the detector's verdicts into streaks, tutorial words and gems.
class PerfectLandingCoordinator : public Owner {
public:
    PerfectLandingCoordinator(const PerfectLandingConfig& config, BottleControl& bottle, RunContext& run,
                              IGameDataService& gameData, PerfectLandingStreakTracker& streak,
                              PerfectLandingTutorialState& tutorial, PerfectLandingVfxPresenter& presenter);

    bool IsModeAllowed() const;

    // Starts a check that may lead to a reward; nothing is paid until the detector has given its
    // verdict.
    void HandleZoneTriggered(Ref<PerfectLandingZone> zone);
    // Pays immediately, whatever the detector is doing.
    void HandleZoneTriggered(const CristalCollectable& cristal);
    // The bottle has taken off again: a verdict that is still pending becomes "not perfect".
    void HandleLandingOutsideZone();

private:
    void OnPerfectLanding();
    void OnNonPerfectLanding();
    // Also the direct handler for crashes and revives, which leave the pending zone alone.
    void ResetStreak() { _streak.Reset(); }
    void TeachAndReward(Vec3 position);
    void PlayReward(Vec3 position, int amount);

    const PerfectLandingConfig& _config;
    Ref<BottleControl> _bottle;
    RunContext& _run;
    IGameDataService& _gameDataService;
    PerfectLandingStreakTracker& _streak;
    PerfectLandingTutorialState& _tutorial;
    PerfectLandingVfxPresenter& _presenter;
    PerfectLandingDetector _detector;
    // The zone that the next perfect verdict will use up; empty when no zone is waiting, and then
    // a perfect verdict is ignored.
    Ref<PerfectLandingZone> _pendingZone;
};

// Tells the coordinator of every take-off.
class PerfectLandingObserver : public Owner {
public:
    PerfectLandingObserver(BottleControl& bottle, PerfectLandingCoordinator& coordinator);
    void Init();

private:
    Ref<BottleControl> _bottle;
    PerfectLandingCoordinator& _coordinator;
    // The previous status, needed to tell a take-off from a bottle that was already in the air.
    bool _wasLanded = false;
};

}  // namespace game
