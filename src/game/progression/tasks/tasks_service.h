#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/prelude.h"
#include "game/progression/tasks/tasks_static_data.h"

namespace platform {
class IRemoteConfig;
}

namespace game {

class IGameDataService;
class IStaticDataService;
class ITaskProgressService;
class NotificationService;

// Keeps the current daily and weekly sets: draws them at their deadlines, swaps tasks and reminds the player. What is
// saved of them lives in ITaskProgressService. A task is completed once its progress reaches its Count, claimed or not.
class TasksService : public Owner {
public:
    TasksService(IStaticDataService& staticDataService, IGameDataService& gameDataService,
                 NotificationService& notificationService, platform::IRemoteConfig& remoteConfig);

    // From here on the deadlines are watched for as long as the service lives. A second call does nothing.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    Event<> OnInitialized;
    Event<bool> OnDailyTasksRerolled;  // with getNewTasks
    Event<> OnWeeklyTasksRerolled;

    const TaskDataListObject& PossibleDailyTasks() const { return _possibleDailyTasks; }
    const TaskDataListObject& PossibleWeeklyTasks() const { return _possibleWeeklyTasks; }
    const std::vector<TaskData>& CurrentDailyTasks() const { return _currentDailyTasks; }
    const std::vector<TaskData>& CurrentWeeklyTasks() const { return _currentWeeklyTasks; }

    // False: a new day's set, with the login task. True: the same day's second set.
    void RerollCurrentDailyTasks(bool getNewTasks);
    void RerollCurrentWeeklyTasks();
    // The task that took the place. Nothing when there is none to swap to: the old one then stays as it was.
    std::optional<TaskData> ReplaceDailyTask(const std::string& currentTaskType);
    std::optional<TaskData> ReplaceWeeklyTask(const std::string& currentTaskType);

    bool IsAllDailyTasksCompleted() const;
    bool IsNumberOfDailyTasksCompleted(int number) const;  // at least that many
    bool IsWeeklyTaskCompleted(const TaskData& task) const;
    bool IsGameModeUnlocked(GameMode mode) const;
    bool IsUniqueDailyTask(const std::string& id) const;  // not in the set
    bool IsUniqueWeeklyTask(const std::string& id) const;
    static bool IsLoginTask(const std::string& id);

private:
    void ChooseLists();
    void RestoreSets();
    std::vector<TaskData> Restore(const TaskDataListObject& list, std::vector<std::string>& savedIds) const;
    std::vector<TaskData> Pool(const TaskDataListObject& list) const;
    std::optional<TaskData> DrawReplacement(const TaskDataListObject& list,
                                            const std::vector<std::string>& savedIds) const;
    void AddLoginTask();
    void UpdateLoginTaskProgression();
    bool IsDailyTaskCompleted(const TaskData& task) const;

    Task WatchDeadlines();
    void SetTargetDailyTime();
    void SetTargetWeeklyTime();
    void FixTargetDailyTime();
    void FixTargetWeeklyTime();
    void UpdateTargetDailyTime();
    void UpdateTargetWeeklyTime();
    void CheckFirstWeeklyTasksCompletion();

    void OnApplicationPause(bool paused);
    void PrepareDailyTasksNotifications();
    void ScheduleDailyReminder();

    ITaskProgressService& Progress() const;

    IStaticDataService& _staticDataService;
    IGameDataService& _gameDataService;
    NotificationService& _notificationService;
    platform::IRemoteConfig& _remoteConfig;

    TaskDataListObject _possibleDailyTasks;
    TaskDataListObject _possibleWeeklyTasks;
    std::vector<TaskData> _currentDailyTasks;
    std::vector<TaskData> _currentWeeklyTasks;
    bool _isInitialized = false;
    bool _isLoginDue = false;  // a deadline has passed, so the next daily draw comes with its login task done
};

}  // namespace game
