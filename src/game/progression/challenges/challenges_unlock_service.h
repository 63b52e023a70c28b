#pragma once

#include "game/data/prelude.h"

namespace game {

class IGameDataService;
class IStaticDataService;
class NotificationService;
struct ChallengesDataList;

// Opens the normal challenges that this week's endless record has reached, and the hard ones whose challenge is won.
class ChallengesUnlockService {
public:
    ChallengesUnlockService(IStaticDataService& staticDataService, IGameDataService& gameDataService,
                            NotificationService& notificationService);

    // True when this call unlocked any.
    bool TryUnlockChallenges();
    bool TryUnlockChallenges(bool& hasUnlockedNormalChallenge, bool& hasUnlockedHardChallenge);

private:
    bool UnlockEarned(const ChallengesDataList& list, const std::function<bool(int challengeId)>& isEarned);

    IStaticDataService& _staticDataService;
    IGameDataService& _gameDataService;
    NotificationService& _notificationService;
};

}  // namespace game
