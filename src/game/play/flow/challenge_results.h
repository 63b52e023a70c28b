#pragma once

#include "game/play/flow/gems_reward.h"

namespace platform {
class IAnalyticsSdk;
}

namespace game {

class IGameDataService;
class IRewardService;
class NotificationService;
struct ChallengeData;

// Books the end of a challenge run, and works out what it pays.
class ChallengeResults {
public:
    ChallengeResults(IGameDataService& gameData, IRewardService& rewards, NotificationService& notifications,
                     platform::IAnalyticsSdk& analytics);

    // Every run counts as unfinished until its win is recorded.
    void MarkPlayed(const ChallengeData& challenge);
    // True for a new record.
    bool RecordWin(const ChallengeData& challenge, ChallengeResult result);
    int Gems(const ChallengeData& challenge) const;

private:
    ChallengeResult Best(int challengeId) const;

    IGameDataService& _gameDataService;
    IRewardService& _rewardService;
    NotificationService& _notificationService;
    platform::IAnalyticsSdk& _analytics;
    ChallengeResult _previous;  // the best before the last win
};

}  // namespace game
