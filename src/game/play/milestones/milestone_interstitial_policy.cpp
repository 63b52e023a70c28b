/*
 * Counts the milestones passed and decides at which of them an interstitial is due. The count goes
 * up before the check, so the first call evaluates milestone 1.
 */
#include "game/play/milestones/milestone_interstitial_policy.h"

#include <cmath>

#include "game/data/i_analytics_controller.h"
#include "game/data/saturate.h"

namespace game {
namespace {

constexpr float DefaultEvery = 1;
constexpr const char* RemoteConfigKey = "endless_milestone_interstitial_every";

}  // namespace

EndlessMilestoneInterstitialDecision EndlessMilestoneInterstitialPolicy::Evaluate(int milestonesPassed, float every) {
    const int rounded = TruncateToInt(std::nearbyint(every));  // a half goes to the even neighbour
    // The test for a positive interval comes first, so zero never reaches the modulo: 0.4 rounds
    // to 0 and shows nothing, while 3 shows at 3, 6 and 9.
    return {milestonesPassed, rounded, rounded > 0 && milestonesPassed % rounded == 0};
}

EndlessMilestoneInterstitialDecision EndlessMilestoneInterstitialPolicy::AdvanceAndEvaluate() {
    return Evaluate(++_endlessMilestonesPassed, IAnalyticsController::TryGetFloat(RemoteConfigKey, DefaultEvery));
}

}  // namespace game
