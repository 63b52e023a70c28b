#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class IGameDataService;
class TasksService;

// A badge that shows while something waits for the player.
class NotificationView : public Component {
public:
    static void Describe(Fields<NotificationView>& fields);
    void Construct(IGameDataService& gameData) { _gameDataService = &gameData; }

protected:
    // Without an interval it is told of every change.
    explicit NotificationView(std::optional<float> updateInterval) : _updateInterval(updateInterval) {}

    virtual bool CheckState() const = 0;
    void UpdateState();

    IGameDataService* _gameDataService = nullptr;

private:
    void OnEnable() override;
    void OnFrame() override;
    void SetState(bool isOn);

    Ref<Image> _icon;
    Ref<Animator> _animator;  // optional

    const std::optional<float> _updateInterval;  // seconds
    float _updateTimer = 0;
    bool _currentState = false;
};

// A challenge has been unlocked and not yet seen.
class ChallengesNotificationView : public NotificationView {
public:
    ChallengesNotificationView() : NotificationView(std::nullopt) {}

private:
    void OnCreate() override;
    bool CheckState() const override;
};

// A task is done and not yet claimed.
class DailyTasksNotificationView : public NotificationView {
public:
    DailyTasksNotificationView() : NotificationView(15.0f) {}
    void Construct(IGameDataService& gameData, TasksService& tasks);

private:
    void OnCreate() override;
    bool CheckState() const override;

    TasksService* _tasksService = nullptr;
};

// The week's reward is ready.
class LeaderboardNotificationView : public NotificationView {
public:
    LeaderboardNotificationView() : NotificationView(0.5f) {}

private:
    bool CheckState() const override;
};

}  // namespace game
