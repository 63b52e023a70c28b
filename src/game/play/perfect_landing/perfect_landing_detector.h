#pragma once

#include "game/data/prelude.h"

namespace game {

class BottleControl;
class PerfectLandingZone;
struct PerfectLandingConfig;

// Gives every landing one verdict. It is "not perfect" unless a zone asks for a closer look.
class PerfectLandingDetector : public Owner {
public:
    PerfectLandingDetector(BottleControl& bottle, const PerfectLandingConfig& config);

    // Lets the bottle settle for a moment, and then judges it.
    void BeginResolution(Ref<PerfectLandingZone> zone);
    void CancelResolution();  // as not perfect
    bool IsAwaitingResolution() const { return _resolution.IsRunning(); }

    Event<> PerfectLandingResolved;
    Event<> LandingResolvedNonPerfect;

private:
    void Track(bool isLanded);
    bool IsBottleStable() const;

    Ref<BottleControl> _bottle;
    const PerfectLandingConfig& _config;
    Routine _resolution;
    bool _wasLanded = false;
    bool _reportedNonPerfectThisLanding = false;
};

}  // namespace game
