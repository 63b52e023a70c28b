#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "game/data/bottle_type.h"
#include "game/data/prelude.h"

namespace game {

class IGameDataService;
class LeaderboardSimulation;
class NotificationService;
struct BottleData;
struct BottlesSettings;

// What a week has paid.
struct WeeklyReward {
    int place = 0;       // from 1; 0 is below the last row
    float distance = 0;  // metres
    int gems = 0;
    const BottleData* bottle = nullptr;
};

// The first Friday noon that is not before this local time, in UTC.
DateTime NextWeeklyReset(DateTime localNow);
int GetGemRewardByPosition(int place);

// The leaderboard's week: when it ends, the player is paid by place and the board starts anew.
class WeeklyCycle : public Owner {
public:
    WeeklyCycle(IGameDataService& gameData, NotificationService& notifications, const BottlesSettings& bottles,
                LeaderboardSimulation& simulation);

    // Also ends a week that ran out while the game was closed, so subscribe first.
    void Init();

    // Both end the week when it is over.
    DateTime GetWeeklyDate();
    TimeSpan GetWeeklyCoolDownTime();

    int GetRewardPositionBeforeReset() const;
    void RefreshPlayerPostition();  // stores that place
    void PrepareEndlessReward();    // pays for the stored place
    // Null when the player has every skin that could be won. The pick stays until the player owns it.
    const BottleData* GetFirstPlaceBottleReward();

    // Only for a player who has a record and a place this week.
    void RemindOfStanding();

    Event<const WeeklyReward&> OnRewardPaid;

private:
    void SetTargetWeeklyLeaderboardTime();
    void FixTargetWeeklyLeaderboardTime();
    void TryScheduleLeaderboardResetNotification();
    void EndWeek();
    void TrackPodium(int place);
    bool IsBottleOwned(EBottleType type) const;
    const BottleData* GetAvailableSkinReward() const;

    IGameDataService& _gameDataService;
    NotificationService& _notificationService;
    const BottlesSettings& bottlesSettings;
    LeaderboardSimulation& _simulation;
    const BottleData* cachedFirstPlaceRewardData = nullptr;
    float TmpPlayerDistance = 0;  // the record of the week that ended last
};

}  // namespace game
