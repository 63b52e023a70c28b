#pragma once

namespace platform {
class IAnalyticsSdk;
}

// What the ways into a challenge share: the menu, the list and the unlock screen.
namespace game {

class IGameDataService;
struct ChallengeData;

// For good, or by this week's endless record.
bool AreChallengesOpen(IGameDataService& gameData);
void ReportChallengeStart(platform::IAnalyticsSdk& analytics, IGameDataService& gameData,
                          const ChallengeData& challenge);

}  // namespace game
