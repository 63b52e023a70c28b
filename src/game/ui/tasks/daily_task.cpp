/*
 * Runs one row of the tasks screen, daily or weekly. SetTaskDetails binds a task and subscribes to
 * its progress, and each notice leads to UpdateTaskCompletion, which works out the row's state and
 * redraws it. Claiming and swapping go through the progress service and then through the parent
 * TasksHubScreen, which handles the bars, the sorting and the choice of a new task. The completed
 * and rewarded flags can only be raised by an update, so a row given another task depends on Swap
 * clearing completion.
 */
#include "game/ui/tasks/daily_task.h"

#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/progression/tasks/tasks_static_data.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/tasks/tasks_hub_screen.h"
#include "platform/analytics_sdk.h"

namespace game {
namespace {

const Registered<DailyTask> registered;

constexpr int kCheatProgress = 1000;

}  // namespace

void DailyTask::Describe(Fields<DailyTask>& fields) {
    fields.Add("taskDescriptionText", &DailyTask::taskDescriptionText)
        .Add("taskCounterText", &DailyTask::taskCounterText)
        .Add("taskValueText", &DailyTask::taskValueText)
        .Add("taskCompletionFillImage", &DailyTask::taskCompletionFillImage)
        .Add("icon", &DailyTask::icon)
        .Add("gemRewardSprite", &DailyTask::gemRewardSprite)
        .Add("rewardedImage", &DailyTask::rewardedImage)
        .Add("rewardBtnRect", &DailyTask::rewardBtnRect)
        .Add("changeTaskBtn", &DailyTask::changeTaskBtn)
        .Add("completeTaskBtn", &DailyTask::completeTaskBtn);
}

void DailyTask::Construct(IGameDataService& gameData, platform::IAnalyticsSdk& analytics) {
    _gameDataService = &gameData;
    _progress = &gameData.TaskProgressService();
    _analytics = &analytics;
}

void DailyTask::OnCreate() {
    dailyTasksUI = Object().FindInParents<TasksHubScreen>();
    completeTaskBtn->OnClick.Subscribe(this, &DailyTask::OnCompleteTaskBtnClicked);
    changeTaskBtn->OnClick.Subscribe(this, &DailyTask::OnChangeTaskBtnClicked);
}

void DailyTask::SetTaskDetails(const TaskData& task, bool isDaily) {
    // Must come before _taskData is replaced, because it unsubscribes by the type stored there.
    StopListening();
    _taskData = task;
    taskType = TaskId(task.ETaskType);
    isDailyTask = isDaily;
    SetTaskInfo();
    _progress->SubscribeToTask(task.ETaskType, this, [this] { UpdateTaskCompletion(); });
}

void DailyTask::SetTaskInfo() {
    taskValueText->SetText(std::to_string(_taskData.Value));
    taskDescriptionText->SetText(DescriptionOf(_taskData));
    TryOverrideRewardSprite();
}

void DailyTask::TryOverrideRewardSprite() {
    // The sprite is decoration: a failure is logged, and the rest of the row is still updated.
    try {
        icon->SetOverrideSprite(isDailyTask && _progress->SecondDailyTasks() ? gemRewardSprite : Sprite());
    } catch (const std::exception& exception) {
        Log::Warning("Error overriding reward sprite: {} {}", exception.what(), taskType);
    }
}

void DailyTask::UpdateTaskCompletion() {
    const int progress =
        isDailyTask ? _progress->GetDailyTaskCompletion(taskType) : _progress->GetWeeklyTaskCompletion(taskType);
    // Once set, the flag survives a lower reading. With a Count of 5, a reading of 5 and then 0
    // still leaves the task completed.
    _isCompleted |= progress >= _taskData.Count;
    _rewarded |= isDailyTask ? _progress->IsDailyTaskRewarded(taskType) : _progress->IsWeeklyTaskRewarded(taskType);

    // Exactly one of the two buttons is shown. Weekly rows always get the claim button, which
    // cannot be pressed until the task is completed.
    const bool swappable = isDailyTask && !_isCompleted && !_rewarded;
    changeTaskBtn->Object().SetActive(swappable);
    completeTaskBtn->Object().SetActive(!swappable);
    completeTaskBtn->SetInteractable(_isCompleted);
    rewardedImage->SetActive(_rewarded);
    TryOverrideRewardSprite();
    ShowProgress(progress);
    // A completed task has no further progress to show, so the subscription ends here.
    if (_isCompleted) StopListening();
}

void DailyTask::ShowProgress(int progress) {
    const int target = _taskData.Count;
    if (_isCompleted) {
        // Shows the target on both sides, so progress of 7 with a Count of 5 reads 5 / 5
        // Completed.
        taskCounterText->SetText(fmt::format("{0} / {0} Completed", target));
        taskCompletionFillImage->SetFillAmount(1);
    } else {
        taskCounterText->SetText(fmt::format("{} / {}", progress, target));
        // The cast comes before the division; 3 of 4 gives 0.75, where integers would give 0.
        taskCompletionFillImage->SetFillAmount(progress > 0 ? static_cast<float>(progress) / target : 0);
    }
}

void DailyTask::StopListening() {
    _progress->UnsubscribeToTask(_taskData.ETaskType);
}

void DailyTask::Remove() {
    StopListening();
    Object().SetActive(false);
    Object().Destroy();
}

void DailyTask::OnCompleteTaskBtnClicked() {
    if (!_isCompleted || _rewarded) return;
    // Set before the claim runs, so a second click during it cannot pay twice.
    _rewarded = true;
    isDailyTask ? ClaimDaily() : ClaimWeekly();
}

void DailyTask::ClaimDaily() {
    _progress->DailyTaskRewarded(taskType);
    _gameDataService->AchievementService().TrackStep(AchievementsType::CompleteDailyTasks, 1);
    _progress->RemoveStartingProgress(taskType);
    // Before the rows are sorted, so that the reward flies from where the finger is.
    dailyTasksUI->TaskCompleted(*rewardBtnRect, _progress->SecondDailyTasks());
    // Only tasks of the first daily set move the completion bar.
    if (!_progress->SecondDailyTasks()) dailyTasksUI->UpdateDailyTasksCompletionBar(false);
    UpdateTaskCompletion();
    dailyTasksUI->SortTasks();
    // Comes last, after this row has been redrawn and sorted, as it moves on another task that may
    // have a row of its own.
    _progress->UpdateDailyTaskProgression(ETaskType::completeDailyTasks, 1);
}

void DailyTask::ClaimWeekly() {
    _progress->WeeklyTaskRewarded(taskType);
    _gameDataService->AchievementService().TrackStep(AchievementsType::CompleteWeeklyTasks, 1);
    dailyTasksUI->UpdateWeeklyTasksCompletionBar(false);
    UpdateTaskCompletion();
}

void DailyTask::OnChangeTaskBtnClicked() {
    if (!isDailyTask) return;
    _progress->RemoveStartingProgress(taskType);
    dailyTasksUI->ToggleRewardButtons(false);
    ShowRewarded(WhileAlive([this] { Swap(); }), "change_task", "daily_questswap");
}

void DailyTask::Swap() {
    // Logged before GetNewDailyTask, while taskType still names the task being given up.
    _analytics->LogEvent(fmt::format("{}{}_swap", ITaskProgressService::DAILY_TASK_PREFIX, taskType));
    // The swap's own ad may have completed the old task, and that must not pass to the new one.
    _isCompleted = false;
    dailyTasksUI->GetNewDailyTask(taskType, *this);
    // Redraws the row from the new task's own progress, now that the old completion is cleared.
    UpdateTaskCompletion();
}

void DailyTask::SendEvent() {
    _progress->SendTaskStartEvent(DailyTaskId(taskType), isDailyTask);
}

void DailyTask::CompleteTask() {
    // Reports 1000 units at once, enough for a Count of up to 1000. The reward still waits for a
    // click.
    if (isDailyTask)
        _progress->UpdateDailyTaskProgression(taskType, kCheatProgress);
    else
        _progress->UpdateWeeklyTaskProgression(taskType, kCheatProgress);
    UpdateTaskCompletion();
}

void DailyTask::ToggleRewardButton(bool interactable) {
    // Acts on the swap button; the claim button is governed by UpdateTaskCompletion alone.
    changeTaskBtn->SetInteractable(interactable);
}

void DailyTask::ToggleTaskValue(bool shown) {
    taskValueText->Object().SetActive(shown);
}

}  // namespace game
