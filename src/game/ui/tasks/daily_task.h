#pragma once

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/data/prelude.h"
#include "game/data/task_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {
class IAnalyticsSdk;
}

namespace game {

class IGameDataService;
class ITaskProgressService;
class TasksHubScreen;

// The row of one daily or weekly task: its progress, and the buttons that claim it or swap it for another.
class DailyTask : public Component {
public:
    static void Describe(Fields<DailyTask>& fields);
    void Construct(IGameDataService& gameData, platform::IAnalyticsSdk& analytics);

    void SetTaskDetails(const TaskData& task, bool isDaily);
    // Reads the progress and the claim anew.
    void UpdateTaskCompletion();
    // Gives up its place and its kind's progress callback at once, for the rows that follow it in this frame.
    void Remove();

    void SendEvent();
    void CompleteTask();  // a cheat
    void ToggleRewardButton(bool interactable);
    void ToggleTaskValue(bool shown);

    const std::string& TaskName() const { return _taskData.TaskDescription; }
    const std::string& TaskType() const { return taskType; }
    bool IsCompleted() const { return _isCompleted; }
    bool Rewarded() const { return _rewarded; }

private:
    void OnCreate() override;
    void SetTaskInfo();
    void TryOverrideRewardSprite();
    void ShowProgress(int progress);
    void StopListening();
    void OnCompleteTaskBtnClicked();
    void ClaimDaily();
    void ClaimWeekly();
    void OnChangeTaskBtnClicked();
    void Swap();

    Ref<Text> taskDescriptionText;
    Ref<Text> taskCounterText;
    Ref<Text> taskValueText;
    Ref<Image> taskCompletionFillImage;
    Ref<Image> icon;
    Sprite gemRewardSprite;
    Ref<SceneObject> rewardedImage;
    Ref<SceneObject> rewardBtnRect;
    Ref<Button> changeTaskBtn;
    Ref<Button> completeTaskBtn;

    IGameDataService* _gameDataService = nullptr;
    ITaskProgressService* _progress = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;

    Ref<TasksHubScreen> dailyTasksUI;
    TaskData _taskData;
    std::string taskType;
    bool isDailyTask = true;
    bool _isCompleted = false;  // it stays so when the progress is taken back
    bool _rewarded = false;
};

}  // namespace game
