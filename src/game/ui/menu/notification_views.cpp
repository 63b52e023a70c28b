/*
 * Lights a badge and its animation while something waits for the player. The base class keeps the
 * shown state and asks CheckState on enable, at an optional interval and when a subclass calls
 * UpdateState. Two of the three views do that from service events they subscribe to on creation;
 * the leaderboard view has no events and relies on the base class alone.
 */
#include "game/ui/menu/notification_views.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/progression/tasks/tasks_service.h"

namespace game {

static const Registered<ChallengesNotificationView, DailyTasksNotificationView, LeaderboardNotificationView> registered;

void NotificationView::Describe(Fields<NotificationView>& fields) {
    fields.Add("_icon", &NotificationView::_icon).Add("_animator", &NotificationView::_animator);
}

void NotificationView::OnEnable() {
    // Set without comparing, so that the icon and the animator agree with the state even on the
    // first showing.
    SetState(CheckState());
    _updateTimer = _updateInterval.value_or(0);
}

void NotificationView::OnFrame() {
    // Without an interval the timer is not touched and there is no polling.
    if (!_updateInterval || (_updateTimer -= Time::Delta()) > 0) return;
    UpdateState();
    _updateTimer = *_updateInterval;
}

void NotificationView::UpdateState() {
    // A poll that finds the same state fires no trigger and so leaves the animation alone. Where
    // the two differ, the negation is the new state.
    if (CheckState() != _currentState) SetState(!_currentState);
}

void NotificationView::SetState(bool isOn) {
    _currentState = isOn;
    _icon->SetEnabled(isOn);
    if (_animator) _animator->SetTrigger(isOn ? "Alert" : "Idle");
}

void ChallengesNotificationView::OnCreate() {
    _gameDataService->ChallengeService().OnNewChallengeUnlocked.Subscribe(this, [this](int) { UpdateState(); });
}

bool ChallengesNotificationView::CheckState() const {
    return _gameDataService->ChallengeService().IsNotificationNeeded();
}

void DailyTasksNotificationView::Construct(IGameDataService& gameData, TasksService& tasks) {
    NotificationView::Construct(gameData);
    _tasksService = &tasks;
}

void DailyTasksNotificationView::OnCreate() {
    // Takes whatever arguments the events carry and ignores them, so one handler serves all five.
    const auto update = [this](auto...) { UpdateState(); };
    _tasksService->OnInitialized.Subscribe(this, update);
    _tasksService->OnDailyTasksRerolled.Subscribe(this, update);
    _tasksService->OnWeeklyTasksRerolled.Subscribe(this, update);
    _gameDataService->TaskProgressService().OnDailyTaskRewarded.Subscribe(this, update);
    _gameDataService->TaskProgressService().OnWeeklyTaskRewarded.Subscribe(this, update);
}

bool DailyTasksNotificationView::CheckState() const {
    const ITaskProgressService& progress = _gameDataService->TaskProgressService();
    const auto isDailyPending = [&](const TaskData& task) {
        const std::string id = TaskId(task.ETaskType);
        // With a Count of 5, 4 done is not pending; 5 done is, until the reward is taken.
        return progress.GetDailyTaskCompletion(id) >= task.Count && !progress.IsDailyTaskRewarded(id);
    };
    const auto isWeeklyPending = [&](const TaskData& task) {
        const std::string id = TaskId(task.ETaskType);
        return progress.GetWeeklyTaskCompletion(id) >= task.Count && !progress.IsWeeklyTaskRewarded(id);
    };
    return std::ranges::any_of(_tasksService->CurrentDailyTasks(), isDailyPending) ||
           std::ranges::any_of(_tasksService->CurrentWeeklyTasks(), isWeeklyPending);
}

bool LeaderboardNotificationView::CheckState() const {
    // WeeklyCycle sets this when a week ends for a player who has a record.
    return _gameDataService->LeaderboardService().IsRewardReady();
}

}  // namespace game
