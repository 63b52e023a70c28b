/*
 * Judges landings from the bottle's stream of landed states. Without a zone, the second landed
 * status in a row reports a non-perfect landing; with one, a delayed check of the bottle's
 * stability decides. One flag keeps both paths to a single report per landing, and a take-off
 * clears it.
 */
#include "game/play/perfect_landing/perfect_landing_detector.h"

#include "engine/physics/rigid_body.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/perfect_landing/perfect_landing_config.h"
#include "game/play/perfect_landing/perfect_landing_spots.h"

namespace game {

PerfectLandingDetector::PerfectLandingDetector(BottleControl& bottle, const PerfectLandingConfig& config)
    : _bottle(bottle), _config(config) {
    bottle.BottleStatusAsObservable().Subscribe(this,
                                                [this](BottleControl::BottleStatus status) { Track(status.isLanded); });
}

// A zone gets the first landed frame to speak up; the second one reports.
void PerfectLandingDetector::Track(bool isLanded) {
    const bool wasLanded = std::exchange(_wasLanded, isLanded);
    // The first landed status stops here, which leaves time for a zone to call BeginResolution.
    if (!wasLanded) return;
    if (!isLanded)
        _reportedNonPerfectThisLanding = false;
    else if (!IsAwaitingResolution() && !std::exchange(_reportedNonPerfectThisLanding, true))
        LandingResolvedNonPerfect.Raise();
}

void PerfectLandingDetector::BeginResolution(Ref<PerfectLandingZone> zone) {
    if (IsAwaitingResolution()) return;
    // Set in advance, so that Track does not add a report of its own once the delayed verdict is
    // in and the bottle is still standing.
    _reportedNonPerfectThisLanding = true;
    _resolution = After(_config.stabilityDelaySeconds, [this, zone] {
        // The zone is tested again because it may have gone or been used during the delay.
        const bool isPerfect = zone && !zone->Used && IsBottleStable();
        (isPerfect ? PerfectLandingResolved : LandingResolvedNonPerfect).Raise();
    });
}

void PerfectLandingDetector::CancelResolution() {
    // Stopping comes before the event, so the delayed verdict cannot follow it.
    _resolution.Stop();
    LandingResolvedNonPerfect.Raise();
}

bool PerfectLandingDetector::IsBottleStable() const {
    const RigidBody& body = _bottle->Body();
    const float angle = BodyAngle(body.Rotation());
    // Measures the tilt the short way round: 355 degrees becomes 5 and passes a limit of 10.
    return std::min(angle, 360 - angle) <= _config.maxUprightAngleDegrees &&
           glm::length(body.Velocity()) <= _config.maxLinearSpeed &&
           glm::length(body.AngularVelocity()) <= _config.maxAngularSpeed;
}

}  // namespace game
