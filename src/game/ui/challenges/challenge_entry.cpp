/*
 * Holds the access test and the start event for challenges, both worked out from the game data
 * passed in, with no state kept between calls.
 */
#include "game/ui/challenges/challenge_entry.h"

#include "game/data/challenge_data.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "platform/analytics_sdk.h"

namespace game {

bool AreChallengesOpen(IGameDataService& gameData) {
    const IChallengeService& challenges = gameData.ChallengeService();
    const float record = gameData.EndlessMode().EndlessModeRecord();
    // Either condition is enough, and the distance itself counts: with no lasting unlock and a
    // distance of 500, a record of 500 opens the challenges and 499 does not.
    return challenges.ChallengesUnlocked() || record >= static_cast<float>(challenges.ChallengesUnlockDistance());
}

void ReportChallengeStart(platform::IAnalyticsSdk& analytics, IGameDataService& gameData,
                          const ChallengeData& challenge) {
    analytics.LogEvent("challenge_start", {{"ab_group", gameData.ABTesting().CombinedAB()},
                                           {"challenge_number", challenge.challengeId},
                                           {"challenge_difficulty", challenge.hard ? "hard" : "normal"}});
}

}  // namespace game
