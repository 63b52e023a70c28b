#pragma once

#include "engine/core/date_time.h"
#include "game/data/prelude.h"

namespace game {

class IChallengeService;
class IGameDataService;
class NotificationService;

// The lives that challenges cost. They come back one at a time, also while the game is closed or in the background.
class LivesService : public Owner {
public:
    static constexpr int kMaxLives = 5;
    static constexpr int kSecondsPerLife = 300;

    LivesService(IGameDataService& gameDataService, NotificationService& notificationService);

    // From the next frame on: catches up on the absence, then counts down for as long as the service lives.
    void Init();

    // Adds lives, or spends them when negative.
    void HealthCount(int index);
    Event<int> OnHealthValueChanged;

    // The time to the next life. It means nothing while the lives are full.
    TimeSpan HealthTimer() const { return _healthTimer; }

private:
    Task InitAsync();
    void OnApplicationPause(bool paused);
    void CalculateTimeAfterRestart();
    bool TryAddHealth(TimeSpan timeBetweenSessions);
    void UpdateHealthTimer(float deltaTime);
    void RemindEveryOtherTime(int lives);
    void RemindIn(float seconds);

    IChallengeService& Challenges() const;
    float SecondsToNextLife() const;

    IGameDataService& _gameDataService;
    NotificationService& _notificationService;
    TimeSpan _healthTimer{0};
    Routine _updateSub;
};

}  // namespace game
