/*
 * Declares the screen that shows daily and weekly tasks on two tabs. Rows, chests and template
 * buttons call its public methods, while the private ones load, refresh and switch the tabs. The
 * two row vectors and the progress service are the state they share: the service says what is
 * claimed, and the screen is redrawn from it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/ui/framework/tabbed_screen.h"

namespace engine {
class Canvas;
}

namespace platform {
class IDevice;
class IPreferences;
}  // namespace platform

namespace game {

class DailyChests;
class DailyTask;
class DailyWeeklyRewardVFX;
class IGameDataService;
class ITaskProgressService;
class TasksService;
struct TaskData;

// The daily and the weekly tasks, each with a bar that claims fill and chests along it. It owns no task data.
class TasksHubScreen : public TabbedScreen {
public:
    static void Describe(Fields<TasksHubScreen>& fields);
    void Construct(IGameDataService& gameData, TasksService& tasks, platform::IDevice& device,
                   platform::IPreferences& preferences);

    void Show() override;
    void Hide() override;
    bool HandleAndroidBack() override;

    // For the rows and the chests.
    void TaskCompleted(const SceneObject& rewardBtnRect, bool gems);
    // The value comes from the claims counted by the progress service, so a repeated call adds
    // nothing. If instant is false the bar takes one second to fill.
    void UpdateDailyTasksCompletionBar(bool instant);
    void UpdateWeeklyTasksCompletionBar(bool instant);
    // What can be claimed comes first, what has been claimed last.
    void SortTasks();
    void GetNewDailyTask(const std::string& currentTaskType, DailyTask& row);
    void ToggleRewardButtons(bool interactable);  // whatever costs an ad
    void ChestOpened(int reward);

    // For buttons of the template.
    void CloseToLobby() { OnBackBtnClicked(); }
    // The buttons come back when ApplyRewardButtonsState next finds a connection and a loaded ad.
    void ChangeTaskClicked() { ToggleRewardButtons(false); }

private:
    using Rows = std::vector<Ref<DailyTask>>;

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Init();

    void LoadDailies();
    void LoadWeeklies();
    DailyTask& AddRow(const TaskData& task, bool isDaily);
    void ReloadDailyTasks(bool getNewTasks);
    void ReloadWeeklyTasks();
    // Goes through the vectors themselves, so the action must not add or remove rows.
    void ForEachRow(const std::function<void(DailyTask&)>& action) const;
    void CheckTaskCompletion();
    void UpdateDailies();
    void FillBar(Image& fill, Ref<DailyChests> chests, float value, bool instant);
    void CompleteAllTasks();

    void OnTasksUIBtnClicked(bool daily);
    void ShowOpenTab();
    bool CheckIsAllDailyTasksRewarded() const;
    void AllDailyTasksRewarded();
    void OnGetNewDailiesBtnClicked();
    void StartSecondDailySet();
    void ApplyRewardButtonsState();
    void ToggleButton(bool interactable);

    bool IsAllWeeklyTasksCompleted() const;
    void UpdateWeeklyTasksTimerState();
    void UpdateTimerTexts();
    void Poll();

    void ShowFirstWeekPopUp();
    void TogglePopUp(bool shown);
    void OnClosePopUpClicked() { TogglePopUp(false); }
    void CloseChestRewardUI();
    void FlyReward(const SceneObject& from, bool gems, int credit);
    DailyWeeklyRewardVFX* GetAvailableVFX() const;

    Ref<Button> dailyBtn;
    Ref<Button> weeklyBtn;
    Ref<Image> dailyBtnPanel;
    Ref<Image> weeklyBtnPanel;
    Ref<Text> dailyBtnText;
    Ref<Text> weeklyBtnText;
    Ref<SceneObject> dailyTasksNotificationIcon;
    Ref<SceneObject> weeklyTasksNotificationIcon;
    Ref<SceneObject> dailyNotificationRect;
    Ref<SceneObject> weeklyNotificationRect;

    // A tab is switched by its canvas, so the rows of the hidden one stay in place and are still
    // polled.
    Ref<Canvas> dailyTasksUI;
    Ref<Canvas> weeklyTasksUI;
    Template taskTemplate;
    Ref<SceneObject> dailyTasksTr;
    Ref<SceneObject> weeklyTasksTr;
    Ref<Image> dailyCompletionFillImage;
    Ref<Image> weeklyCompletionFillImage;
    Ref<DailyChests> dailyChests;
    Ref<DailyChests> weeklyChests;
    Ref<Text> dailiesTimerText;
    Ref<Text> weekliesTimerText;

    Ref<SceneObject> allDailyTasksCompleteUI;
    Ref<Button> getNewDailiesBtn;
    Ref<Image> getNewDailiesBtnBackground;
    Color activeBtnColor;
    Color inactiveBtnColor;

    Ref<SceneObject> firstTasksPopUp;
    Ref<Button> closePopUpBtn;
    Ref<Button> chestRewardUI;
    Ref<Text> chestRewardText;
    Ref<SceneObject> backgroundLightsTr;
    Ref<SceneObject> backgroundLightsPopUpTr;

    // Their number limits how many rewards can fly at once.
    std::vector<Ref<DailyWeeklyRewardVFX>> dailyWeeklyRewardVfxes;
    Ref<SceneObject> pointsRect;
    Ref<SceneObject> gemsRect;
    Ref<SceneObject> defaultRect;  // where a chest's gems fly from

    // Construct sets these pointers; the screen does not own what they point to, which has to
    // outlive it.
    IGameDataService* _gameDataService = nullptr;
    ITaskProgressService* _progress = nullptr;
    TasksService* _tasksService = nullptr;
    platform::IDevice* _device = nullptr;
    platform::IPreferences* _preferences = nullptr;

    // Sorted by name; the order on screen is held by the sibling indices.
    Rows dailyTasks;
    Rows weeklyTasks;
    float currentDailyTasksCompletion = 0;  // 1 is a full bar
    // From 1 on the bar is left alone until ReloadWeeklyTasks sets this back to 0.
    float currentWeeklyTasksCompletion = 0;
    float timer = 0;  // seconds since the rows were polled
    // The tab chosen last is kept through Hide and Show.
    bool dailyTasksOpened = true;
    // Turns true at the first Show; until then rerolls are ignored.
    bool _isInitialized = false;
};

}  // namespace game
