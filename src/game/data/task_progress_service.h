/*
 * Nearly all state here lives in the saved record behind Data(); only the callbacks, the open
 * measurements and the jump window belong to the running game and start empty. Some setters go
 * through Save, while others just assign their field and leave it to the caller to ask for a save
 * with SaveProgress. Daily and weekly progress are separate maps keyed by task names, and the
 * methods that take a kind turn it into such a name with TaskId.
 */
#pragma once

#include <map>
#include <string>

#include "game/data/game_data_dto.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/sub_service.h"

namespace platform {
class IAnalyticsSdk;
}

namespace game {

// Keeps the daily and weekly tasks in the saved record and counts game events into them.
class TaskProgressService final : public ITaskProgressService, public Owner, private SubService {
public:
    TaskProgressService(IGameDataProvider& dataProvider, SaveAction saveAll, platform::IAnalyticsSdk& analytics);

    // Renames the tasks of a record that an older version saved, with their progress.
    static void MigrateDailyWeekly(GameDataDto& record);

    using ITaskProgressService::GetDailyTaskCompletion;
    using ITaskProgressService::UpdateDailyTaskProgression;
    using ITaskProgressService::UpdateWeeklyTaskProgression;

    // The owner must not be null, since its life is what decides whether the callback still runs.
    void SubscribeToTask(ETaskType type, const Tracked* owner, Action callback) override;
    // Removes the kind's callback whoever registered it; no owner is compared.
    void UnsubscribeToTask(ETaskType type) override { _callbacks.erase(TaskId(type)); }

    void UpdateDailyTaskProgression(const std::string& id, int amount) override;
    void UpdateWeeklyTaskProgression(const std::string& id, int amount) override;
    void UpdateTaskProgressionCheats(const std::string& id, int count) override;
    int GetDailyTaskCompletion(const std::string& id) const override;
    int GetWeeklyTaskCompletion(const std::string& weeklyId) const override;
    void ResetDailyTaskCompletion(const std::string& id) override;
    void ResetWeeklyTaskCompletion(const std::string& weeklyId) override;

    void StartTracking(ETaskType type, float startValue) override;
    void StopTracking(ETaskType type, float endValue) override;
    void AddTimedJump(int seconds) override;
    // A float, so that it can serve as the end value of StopTracking.
    float GetTimedJumpsCount() const override { return static_cast<float>(_timedJumps); }
    void ClearTimedJumps() override;

    // The flag stays up after a counted win; only DropFirstTryFlag takes it down, so a second win
    // reported before that counts too.
    void SetFirstTryFlag() override { Data().FirstTryFlag = true; }
    void DropFirstTryFlag() override { Data().FirstTryFlag = false; }
    void TryUpdateTaskProgressWinCoreLevelFirstTry() override;

    int GetStartingProgress(int worldProgress, ETaskType type) override;
    // Takes the name, where GetStartingProgress takes the kind; both meet in TaskId.
    void RemoveStartingProgress(const std::string& id) override { Data().StartingProgress.erase(id); }
    void ClearStartingProgress() override { Data().StartingProgress.clear(); }

    // This is the record's own list, not a copy. Changes made through it skip the duplicate check
    // and the save request of AddNewDailyTask.
    std::vector<std::string>& GetSavedDailyTasks() override { return Data().SavedDailyTasks; }
    std::vector<std::string>& GetSavedWeeklyTasks() override { return Data().SavedWeeklyTasks; }
    bool AddNewDailyTask(const std::string& id) override;
    void AddNewWeeklyTask(const std::string& id) override;
    bool ReplaceSavedDailyTask(const std::string& currentTaskType, const std::string& newTaskType) override;
    bool ReplaceSavedWeeklyTask(const std::string& currentTaskType, const std::string& newTaskType) override;
    void ClearSavedDailyTasks() override;
    void ResetDailiesData(bool getNewTasks) override;
    void ResetWeekliesData() override;

    void DailyTaskRewarded(const std::string& id) override;
    void WeeklyTaskRewarded(const std::string& weeklyId) override;
    bool IsDailyTaskRewarded(const std::string& id) const override;
    bool IsWeeklyTaskRewarded(const std::string& weeklyId) const override;
    // Derived from the reward list, so it falls back to 0 when ResetDailiesData clears that list.
    float GetRewardedDailyTasksCount() const override { return static_cast<float>(Data().RewardedDailyTasks.size()); }
    float GetRewardedWeeklyTasksCount() const override { return static_cast<float>(Data().RewardedWeeklyTasks.size()); }
    // Claims the chest rather than asking about it: true the first time, false if it was claimed
    // before. IsDailyChestClaimed asks without changing anything.
    bool DailyChestClaimed(int chestId) override { return OpenChest(Data().ClaimedDailyChests, chestId); }
    bool WeeklyChestClaimed(int chestId) override { return OpenChest(Data().ClaimedWeeklyChests, chestId); }
    bool IsDailyChestClaimed(int chestId) const override;
    bool IsWeeklyChestClaimed(int chestId) const override;
    void SendTaskStartEvent(const std::string& id, bool isDaily) override;

    DateTime TargetDailyTime() const override { return Data().TargetDailyTime; }
    void SetTargetDailyTime(DateTime time) override { Save(Data().TargetDailyTime, time); }
    DateTime TargetWeeklyTime() const override { return Data().TargetWeeklyTime; }
    void SetTargetWeeklyTime(DateTime time) override { Save(Data().TargetWeeklyTime, time); }

    bool SecondDailyTasks() const override { return Data().SecondDailyTasks; }
    void SetSecondDailyTasks(bool taken) override { Data().SecondDailyTasks = taken; }
    bool FirstWeeklyTasks() const override { return Data().FirstWeeklyTasks; }
    void SetFirstWeeklyTasks(bool running) override { Data().FirstWeeklyTasks = running; }
    bool FirstTasksPopUpShow() const override { return Data().FirstTasksPopUpShow; }
    void SetFirstTasksPopUpShow(bool shown) override { Data().FirstTasksPopUpShow = shown; }
    // Has no setter, because ResetDailiesData decides it.
    bool DailyTasksRerolled() const override { return Data().DailyTasksRerolled; }

    void SaveProgress() override { RequestSave(); }

private:
    using Progression = std::map<std::string, int>;
    // The owner's life is checked before the call, so the callback of a destroyed owner is skipped
    // instead of reaching into it.
    struct Callback {
        LifeId owner;
        Action call;
    };

    int Count(Progression& progression, const std::string& id, int amount);
    bool PassDayGate(const std::string& weeklyId);
    void KeepBest(const std::string& id, int value);
    Task CloseTimedJumpsAfter(int seconds);

    void ResetCompletion(Progression& progression, const std::string& id);
    bool AddToSet(std::vector<std::string>& set, Progression& progression, const std::string& id);
    bool ReplaceInSet(std::vector<std::string>& set, std::string currentId, std::string newId);
    bool OpenChest(std::map<int, bool>& chests, int chestId);

    // Held by reference, so it has to outlive the service.
    platform::IAnalyticsSdk& _analytics;
    // By TaskId. A daily kind and its weekly twin have separate entries, and one event can run
    // both.
    std::map<std::string, Callback> _callbacks;
    // An entry means that the kind is being measured now.
    std::map<ETaskType, float> _measurements;  // their start values
    // Zero also means that no window is open, which is how AddTimedJump knows when to start one.
    int _timedJumps = 0;
    // Kept so that ClearTimedJumps can stop the wait.
    Routine _timedJumpsWindow;
};

}  // namespace game
