#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "game/data/prelude.h"
#include "game/data/task_type.h"

namespace game {

// The saved state of the daily and weekly tasks, and the place where game events are counted into it. A task's id is
// TaskId of its kind. Only what says so requests a save; the rest is stored with the next one.
class ITaskProgressService {
public:
    // Analytics events about a task begin with these.
    static constexpr std::string_view DAILY_TASK_PREFIX = "dt_";
    static constexpr std::string_view WEEKLY_TASK_PREFIX = "wt_";

    virtual ~ITaskProgressService() = default;

    Event<const std::string&> OnDailyTaskRewarded;
    Event<const std::string&> OnWeeklyTaskRewarded;
    // With the id that was counted (which may be the daily one) and the new progress.
    Event<const std::string&, int> OnDailyTaskProgressChanged;
    Event<const std::string&, int> OnWeeklyTaskProgressChanged;
    // One callback a kind, run after each count; the first stays until it is removed or its owner ends.
    virtual void SubscribeToTask(ETaskType type, const Tracked* owner, Action callback) = 0;
    virtual void UnsubscribeToTask(ETaskType type) = 0;

    // Counting. A daily count feeds the weekly kind as well; a claimed task no longer moves.
    virtual void UpdateDailyTaskProgression(const std::string& id, int amount) = 0;
    virtual void UpdateWeeklyTaskProgression(const std::string& id, int amount) = 0;
    void UpdateDailyTaskProgression(ETaskType type, int amount) { UpdateDailyTaskProgression(TaskId(type), amount); }
    void UpdateWeeklyTaskProgression(ETaskType type, int amount) { UpdateWeeklyTaskProgression(TaskId(type), amount); }
    void UpdateGetCrystalTaskProgression(int amount) { UpdateDailyTaskProgression(ETaskType::getCrystals, amount); }
    // Sets the daily (unless claimed) and the weekly progress, and tells nobody.
    virtual void UpdateTaskProgressionCheats(const std::string& id, int count) = 0;

    virtual int GetDailyTaskCompletion(const std::string& id) const = 0;
    virtual int GetWeeklyTaskCompletion(const std::string& weeklyId) const = 0;
    int GetDailyTaskCompletion(ETaskType type) const { return GetDailyTaskCompletion(TaskId(type)); }
    virtual void ResetDailyTaskCompletion(const std::string& id) = 0;         // saves
    virtual void ResetWeeklyTaskCompletion(const std::string& weeklyId) = 0;  // saves

    // Measurements. One that starts at 0 is an attempt at a best value; one that starts elsewhere adds what was gained.
    // A second start keeps the first. Weekly kinds follow their daily kinds and are not measured by themselves.
    virtual void StartTracking(ETaskType type, float startValue) = 0;
    virtual void StopTracking(ETaskType type, float endValue) = 0;
    // While performCoreLevelJumpsSeconds is measured, the first jump opens a window of that many game seconds, at whose
    // end the measurement stops with the number of jumps.
    virtual void AddTimedJump(int seconds) = 0;
    virtual float GetTimedJumpsCount() const = 0;
    virtual void ClearTimedJumps() = 0;

    virtual void SetFirstTryFlag() = 0;
    virtual void DropFirstTryFlag() = 0;
    virtual void TryUpdateTaskProgressWinCoreLevelFirstTry() = 0;

    // The world progress that was given the first time this kind was asked about since the last daily draw.
    virtual int GetStartingProgress(int worldProgress, ETaskType type) = 0;
    virtual void RemoveStartingProgress(const std::string& id) = 0;
    virtual void ClearStartingProgress() = 0;

    // The current sets: the record's own lists. Every edit saves, and a task that joins a set starts from nothing.
    virtual std::vector<std::string>& GetSavedDailyTasks() = 0;
    virtual std::vector<std::string>& GetSavedWeeklyTasks() = 0;
    virtual bool AddNewDailyTask(const std::string& id) = 0;  // false when the set has it already
    virtual void AddNewWeeklyTask(const std::string& id) = 0;
    // False when the current task was not in the set; the new one joins either way.
    virtual bool ReplaceSavedDailyTask(const std::string& currentTaskType, const std::string& newTaskType) = 0;
    virtual bool ReplaceSavedWeeklyTask(const std::string& currentTaskType, const std::string& newTaskType) = 0;
    virtual void ClearSavedDailyTasks() = 0;

    // Forget the set with its progress, claims and chests. For the day's second set (true) opened chests stay opened.
    virtual void ResetDailiesData(bool getNewTasks) = 0;
    virtual void ResetWeekliesData() = 0;

    // Claims save, and count once. They pay nothing: that is the caller's part.
    virtual void DailyTaskRewarded(const std::string& id) = 0;
    virtual void WeeklyTaskRewarded(const std::string& weeklyId) = 0;
    virtual bool IsDailyTaskRewarded(const std::string& id) const = 0;
    virtual bool IsWeeklyTaskRewarded(const std::string& weeklyId) const = 0;
    virtual float GetRewardedDailyTasksCount() const = 0;
    virtual float GetRewardedWeeklyTasksCount() const = 0;
    virtual bool DailyChestClaimed(int chestId) = 0;  // false when it was open already
    virtual bool WeeklyChestClaimed(int chestId) = 0;
    virtual bool IsDailyChestClaimed(int chestId) const = 0;
    virtual bool IsWeeklyChestClaimed(int chestId) const = 0;

    // Goes out once per id and saved game. A weekly task is named by its daily id.
    virtual void SendTaskStartEvent(const std::string& id, bool isDaily) = 0;

    // The deadlines, in UTC. Setting one saves.
    virtual DateTime TargetDailyTime() const = 0;
    virtual void SetTargetDailyTime(DateTime time) = 0;
    virtual DateTime TargetWeeklyTime() const = 0;
    virtual void SetTargetWeeklyTime(DateTime time) = 0;

    virtual bool SecondDailyTasks() const = 0;
    virtual void SetSecondDailyTasks(bool taken) = 0;
    // The first weekly set is running: it has no deadline until it is completed.
    virtual bool FirstWeeklyTasks() const = 0;
    virtual void SetFirstWeeklyTasks(bool running) = 0;
    virtual bool FirstTasksPopUpShow() const = 0;
    virtual void SetFirstTasksPopUpShow(bool shown) = 0;
    virtual bool DailyTasksRerolled() const = 0;

    virtual void SaveProgress() = 0;
};

}  // namespace game
