#include "game/progression/challenges/lives_service.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_notification_progress_service.h"
#include "game/data/saturate.h"
#include "game/progression/notifications/notification_service.h"

namespace game {
namespace {

constexpr int kLowLives = 1;  // from here down the player is told when the lives are back

}  // namespace

LivesService::LivesService(IGameDataService& gameDataService, NotificationService& notificationService)
    : _gameDataService(gameDataService), _notificationService(notificationService) {
    Application::OnPause().Subscribe(this, &LivesService::OnApplicationPause);
}

void LivesService::Init() {
    _updateSub.Stop();
    _updateSub = Start(InitAsync());
}

Task LivesService::InitAsync() {
    co_await NextFrame();
    CalculateTimeAfterRestart();
    while (true) {
        co_await NextFrame();
        Guarded([this] { UpdateHealthTimer(Time::Delta()); });
    }
}

void LivesService::HealthCount(int index) {
    const int lives = std::clamp(SaturatingAdd(Challenges().ChallengeHealth(), index), 0, kMaxLives);
    Challenges().SetChallengeHealth(lives);
    if (lives <= kLowLives) RemindEveryOtherTime(lives);
    OnHealthValueChanged.Raise(lives);
}

void LivesService::UpdateHealthTimer(float deltaTime) {
    IChallengeService& challenges = Challenges();
    challenges.SetChallengeHealthDateTime(DateTime::Now());
    if (challenges.ChallengeHealth() >= kMaxLives) {
        challenges.SetChallengeHealthTimer(kSecondsPerLife);
    } else if (SecondsToNextLife() == 0) {
        challenges.SetChallengeHealthTimer(kSecondsPerLife);
        HealthCount(1);
    } else {
        challenges.SetChallengeHealthTimer(SecondsToNextLife() - deltaTime);
        _healthTimer = FromSeconds(challenges.ChallengeHealthTimer());
    }
}

// No frame runs in the background, so the time away is caught up on as after a restart.
void LivesService::OnApplicationPause(bool paused) {
    if (!paused) Guarded([this] { CalculateTimeAfterRestart(); });
}

void LivesService::CalculateTimeAfterRestart() {
    // In UTC, so that a change to summer time is no hour away. A clock set back is no absence at all.
    const TimeSpan absence = DateTime::UtcNow() - Challenges().ChallengeHealthDateTime().ToUtc();
    if (!TryAddHealth(std::max(absence, TimeSpan::zero()))) return;

    // The timer and its time stamp must be saved as a pair, or the same absence would pay again.
    Challenges().SetChallengeHealthDateTime(DateTime::Now());
    const int lives = Challenges().ChallengeHealth();
    if (lives <= kLowLives)
        RemindIn(SecondsToNextLife() + static_cast<float>((kMaxLives - lives - 1) * kSecondsPerLife));
}

bool LivesService::TryAddHealth(TimeSpan timeBetweenSessions) {
    if (Challenges().ChallengeHealth() >= kMaxLives) return false;
    const float overdue = static_cast<float>(ToSeconds(timeBetweenSessions)) - SecondsToNextLife();
    if (overdue > 0) {
        HealthCount(1);
        HealthCount(TruncateToInt(overdue / kSecondsPerLife));
        Challenges().SetChallengeHealthTimer(kSecondsPerLife - std::fmod(overdue, float{kSecondsPerLife}));
    } else {
        HealthCount(0);
        Challenges().SetChallengeHealthTimer(std::abs(overdue));
    }
    return true;
}

// Spending the last two lives in a row leaves the first one's reminder standing.
void LivesService::RemindEveryOtherTime(int lives) {
    INotificationProgressService& notifications = _gameDataService.NotificationService();
    const bool skip = notifications.SkipHealthRestoreNotification();
    if (!skip) RemindIn(static_cast<float>((kMaxLives - lives) * kSecondsPerLife));
    notifications.SetSkipHealthRestoreNotification(!skip);
}

void LivesService::RemindIn(float seconds) {
    const DateTime fireTime = (DateTime::UtcNow() + FromSeconds(seconds)).ToLocal();
    _notificationService.PrepareHealthRestoredNotification(fireTime, "health_restored");
}

IChallengeService& LivesService::Challenges() const {
    return _gameDataService.ChallengeService();
}

// Within one period, whatever number the saved game holds.
float LivesService::SecondsToNextLife() const {
    const float timer = Challenges().ChallengeHealthTimer();
    return timer > 0 ? std::min(timer, float{kSecondsPerLife}) : 0;
}

}  // namespace game
