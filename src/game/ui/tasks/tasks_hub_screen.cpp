/*
 * Drives the tasks screen: it builds rows for the current tasks, draws the bars, tabs and timers
 * from the saved progress, and sends rewards flying. The first Show loads the rows through Init,
 * and each Show then refreshes them. A claim comes back through the public methods, which refill a
 * bar, check the chests along it and sort the rows again. A reroll reported by the tasks service
 * drops one kind's rows and loads them anew. While the screen is visible, OnFrame advances one
 * timer that paces both the poll and the check of the ad buttons.
 */
#include "game/ui/tasks/tasks_hub_screen.h"

#include <cmath>
#include <ranges>

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/debug_hooks.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/text.h"
#include "game/progression/tasks/tasks_service.h"
#include "game/ui/framework/daily_weekly_reward_vfx.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/layout_adjusters.h"
#include "game/ui/framework/light_rays.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/tasks/daily_chest.h"
#include "game/ui/tasks/daily_task.h"
#include "game/ui/tasks/reset_timer_text.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {
namespace {

const Registered<TasksHubScreen> registered;

// Five claims fill the bar; 3 give 0.6, which reaches CheckChests as about 60.
constexpr float kDailyBarStep = 0.2f;
// A sixth, rounded up: six claims make 1.002 and pass the test for a full bar, where 0.166 would
// stop at 0.996.
constexpr float kWeeklyBarStep = 0.167f;
constexpr float kBarFillSeconds = 1;
constexpr int kSecondSetGems = 40;
constexpr float kPollSeconds = 15;
constexpr float kAdCheckWindow = 0.02f;  // the start of each second, a little more than a frame

bool IsClaimable(const Ref<DailyTask>& row) {
    return row->IsCompleted() && !row->Rewarded();
}

// The vector ends up in name order, the sibling indices in screen order. With A and C completed, B
// open and D completed and claimed, the first loop gives D, C, A, B, as each completed row goes to
// the front; the second moves D behind the rest: C, A, B, D.
void Arrange(std::vector<Ref<DailyTask>>& rows) {
    // Being stable, the sort keeps rows of equal names in their order, so repeated polls do not
    // shuffle them.
    std::ranges::stable_sort(rows, {}, [](const Ref<DailyTask>& row) { return LowerCase(row->TaskName()); });
    for (const Ref<DailyTask>& row : rows)
        row->IsCompleted() ? row->Object().SetSiblingIndex(0) : row->Object().SetAsLastSibling();
    for (const Ref<DailyTask>& row : rows)
        if (row->Rewarded()) row->Object().SetAsLastSibling();
}

void RemoveAll(std::vector<Ref<DailyTask>>& rows) {
    // clear alone would only drop the references, and the old rows would keep their progress
    // callbacks.
    for (const Ref<DailyTask>& row : rows) row->Remove();
    rows.clear();
}

}  // namespace

void TasksHubScreen::Describe(Fields<TasksHubScreen>& fields) {
    fields.Base<TabbedScreen>()
        .Bindable("CloseToLobby", &TasksHubScreen::CloseToLobby)
        .Bindable("ChangeTaskClicked", &TasksHubScreen::ChangeTaskClicked)
        .Add("dailyBtn", &TasksHubScreen::dailyBtn)
        .Add("weeklyBtn", &TasksHubScreen::weeklyBtn)
        .Add("dailyBtnPanel", &TasksHubScreen::dailyBtnPanel)
        .Add("weeklyBtnPanel", &TasksHubScreen::weeklyBtnPanel)
        .Add("dailyBtnText", &TasksHubScreen::dailyBtnText)
        .Add("weeklyBtnText", &TasksHubScreen::weeklyBtnText)
        .Add("dailyTasksNotificationIcon", &TasksHubScreen::dailyTasksNotificationIcon)
        .Add("weeklyTasksNotificationIcon", &TasksHubScreen::weeklyTasksNotificationIcon)
        .Add("dailyNotificationRect", &TasksHubScreen::dailyNotificationRect)
        .Add("weeklyNotificationRect", &TasksHubScreen::weeklyNotificationRect)
        .Add("dailyTasksUI", &TasksHubScreen::dailyTasksUI)
        .Add("weeklyTasksUI", &TasksHubScreen::weeklyTasksUI)
        .Add("taskTemplate", &TasksHubScreen::taskTemplate)
        .Add("dailyTasksTr", &TasksHubScreen::dailyTasksTr)
        .Add("weeklyTasksTr", &TasksHubScreen::weeklyTasksTr)
        .Add("dailyCompletionFillImage", &TasksHubScreen::dailyCompletionFillImage)
        .Add("weeklyCompletionFillImage", &TasksHubScreen::weeklyCompletionFillImage)
        .Add("dailyChests", &TasksHubScreen::dailyChests)
        .Add("weeklyChests", &TasksHubScreen::weeklyChests)
        .Add("dailiesTimerText", &TasksHubScreen::dailiesTimerText)
        .Add("weekliesTimerText", &TasksHubScreen::weekliesTimerText)
        .Add("allDailyTasksCompleteUI", &TasksHubScreen::allDailyTasksCompleteUI)
        .Add("getNewDailiesBtn", &TasksHubScreen::getNewDailiesBtn)
        .Add("getNewDailiesBtnBackground", &TasksHubScreen::getNewDailiesBtnBackground)
        .Add("activeBtnColor", &TasksHubScreen::activeBtnColor)
        .Add("inactiveBtnColor", &TasksHubScreen::inactiveBtnColor)
        .Add("firstTasksPopUp", &TasksHubScreen::firstTasksPopUp)
        .Add("closePopUpBtn", &TasksHubScreen::closePopUpBtn)
        .Add("chestRewardUI", &TasksHubScreen::chestRewardUI)
        .Add("chestRewardText", &TasksHubScreen::chestRewardText)
        .Add("backgroundLightsTr", &TasksHubScreen::backgroundLightsTr)
        .Add("backgroundLightsPopUpTr", &TasksHubScreen::backgroundLightsPopUpTr)
        .Add("dailyWeeklyRewardVfxes", &TasksHubScreen::dailyWeeklyRewardVfxes)
        .Add("pointsRect", &TasksHubScreen::pointsRect)
        .Add("gemsRect", &TasksHubScreen::gemsRect)
        .Add("defaultRect", &TasksHubScreen::defaultRect);
}

void TasksHubScreen::Construct(IGameDataService& gameData, TasksService& tasks, platform::IDevice& device,
                               platform::IPreferences& preferences) {
    _gameDataService = &gameData;
    _progress = &gameData.TaskProgressService();
    _tasksService = &tasks;
    _device = &device;
    _preferences = &preferences;
}

void TasksHubScreen::OnAwake() {
    TabbedScreen::OnAwake();
    chestRewardUI->OnClick.Subscribe(this, &TasksHubScreen::CloseChestRewardUI);
    closePopUpBtn->OnClick.Subscribe(this, &TasksHubScreen::OnClosePopUpClicked);
    getNewDailiesBtn->OnClick.Subscribe(this, &TasksHubScreen::OnGetNewDailiesBtnClicked);
    dailyBtn->OnClick.Subscribe(this, [this] { OnTasksUIBtnClicked(true); });
    weeklyBtn->OnClick.Subscribe(this, [this] { OnTasksUIBtnClicked(false); });
    _tasksService->OnDailyTasksRerolled.Subscribe(this, &TasksHubScreen::ReloadDailyTasks);
    _tasksService->OnWeeklyTasksRerolled.Subscribe(this, &TasksHubScreen::ReloadWeeklyTasks);
}

void TasksHubScreen::OnEnable() {
    ApplyRewardButtonsState();
    // The hook is static, so OnDisable must undo this; otherwise the next enabling would subscribe
    // once more.
    DebugHooks::CompleteAllTasksAction.Subscribe(this, &TasksHubScreen::CompleteAllTasks);
}

void TasksHubScreen::OnDisable() {
    DebugHooks::CompleteAllTasksAction.Unsubscribe(this);
}

void TasksHubScreen::Init() {
    if (std::exchange(_isInitialized, true)) return;
    LoadDailies();
    LoadWeeklies();
    // An endless tween is started once here; started in Show, it would be added again at every
    // opening.
    for (const Ref<SceneObject>& marker : {weeklyNotificationRect, dailyNotificationRect})
        TweenScale(this, marker, 1.2f, 1).LoopForever(ELoop::Yoyo);
    ShowFirstWeekPopUp();
    LowerOnTallScreen(backBtn->Transform());
    // OnEnable can run before there are rows, so the new ones get their button state here.
    ApplyRewardButtonsState();
}

void TasksHubScreen::Show() {
    WindowUI::Show();
    // The steps below need the rows, so this comes first. ShowOpenTab comes last: it reads the
    // claims that UpdateDailies has refreshed and whether Init opened the pop-up.
    Init();
    UpdateDailies();
    UpdateWeeklyTasksTimerState();
    UpdateTimerTexts();
    ForEachRow(&DailyTask::SendEvent);
    ShowOpenTab();
}

void TasksHubScreen::Hide() {
    WindowUI::Hide();
    dailyTasksUI->SetEnabled(false);
    weeklyTasksUI->SetEnabled(false);
    // A daily fill still under way ends here: the instant update kills its tween, sets the final
    // amount and checks the chests, before they are toggled off.
    UpdateDailies();
    dailyChests->ToggleChests(false);
    weeklyChests->ToggleChests(false);
}

bool TasksHubScreen::HandleAndroidBack() {
    if (chestRewardUI->Object().IsActiveSelf()) {
        CloseChestRewardUI();
        return true;
    }
    // Leaving this way also marks the pop-up as shown.
    if (firstTasksPopUp->IsActiveSelf()) TogglePopUp(false);
    OnBackBtnClicked();
    return true;
}

void TasksHubScreen::OnFrame() {
    if (!IsVisible()) return;
    UpdateTimerTexts();
    RotateLights(*backgroundLightsTr);
    backgroundLightsPopUpTr->SetLocalRotation(backgroundLightsTr->LocalRotation());
    timer += Time::Delta();
    if (timer >= kPollSeconds) Poll();
    // A timer of 7.01 passes and 7.5 does not. After a poll it is 0, so the check also runs in
    // that frame.
    if (timer - std::floor(timer) < kAdCheckWindow) ApplyRewardButtonsState();
}

void TasksHubScreen::Poll() {
    timer = 0;
    CheckTaskCompletion();
    // This only turns the text on; hiding it is left to UpdateWeeklyTasksTimerState.
    if (IsAllWeeklyTasksCompleted()) weekliesTimerText->Object().SetActive(true);
}

void TasksHubScreen::LoadDailies() {
    for (const TaskData& task : _tasksService->CurrentDailyTasks()) {
        // A type that already has a row is skipped, so of two tasks of one type the first is
        // shown.
        const auto showsIt = [&](const Ref<DailyTask>& row) { return row->TaskType() == TaskId(task.ETaskType); };
        if (std::ranges::none_of(dailyTasks, showsIt))
            AddRow(task, true).ToggleTaskValue(!_progress->SecondDailyTasks());
    }
    CheckTaskCompletion();
}

void TasksHubScreen::LoadWeeklies() {
    for (const TaskData& task : _tasksService->CurrentWeeklyTasks()) AddRow(task, false);
    CheckTaskCompletion();
}

// The reference is to the row itself, not to its entry in the vector, so it stays valid when the
// vector grows.
DailyTask& TasksHubScreen::AddRow(const TaskData& task, bool isDaily) {
    DailyTask& row = Instantiate<DailyTask>(taskTemplate, (isDaily ? dailyTasksTr : weeklyTasksTr).Get());
    row.SetTaskDetails(task, isDaily);
    (isDaily ? dailyTasks : weeklyTasks).emplace_back(row);
    return row;
}

void TasksHubScreen::ReloadDailyTasks(bool getNewTasks) {
    // A reroll before the first Show needs no work, because Init loads whatever is current by
    // then.
    if (!_isInitialized) return;
    RemoveAll(dailyTasks);
    // With getNewTasks the bar and the chests stay as they are; without it the bar is drawn from
    // the progress again and the chests are reset.
    if (!getNewTasks) {
        UpdateDailyTasksCompletionBar(true);
        dailyChests->ResetChests();
    }
    allDailyTasksCompleteUI->SetActive(false);
    dailyTasksTr->SetActive(true);
    LoadDailies();
}

void TasksHubScreen::ReloadWeeklyTasks() {
    if (!_isInitialized) return;
    RemoveAll(weeklyTasks);
    // The update below returns early on a full bar, so without this the old week's bar would stay.
    currentWeeklyTasksCompletion = 0;
    UpdateWeeklyTasksCompletionBar(true);
    weeklyChests->ResetChests();
    LoadWeeklies();
}

void TasksHubScreen::ForEachRow(const std::function<void(DailyTask&)>& action) const {
    for (const Rows* rows : {&dailyTasks, &weeklyTasks})
        for (const Ref<DailyTask>& row : *rows) action(*row);
}

void TasksHubScreen::CheckTaskCompletion() {
    // The sort and the icons read what this refreshes, so it has to come before SortTasks.
    ForEachRow(&DailyTask::UpdateTaskCompletion);
    SortTasks();
}

void TasksHubScreen::SortTasks() {
    Arrange(dailyTasks);
    Arrange(weeklyTasks);
    dailyTasksNotificationIcon->SetActive(std::ranges::any_of(dailyTasks, IsClaimable));
    weeklyTasksNotificationIcon->SetActive(std::ranges::any_of(weeklyTasks, IsClaimable));
}

void TasksHubScreen::UpdateDailies() {
    CheckTaskCompletion();
    UpdateDailyTasksCompletionBar(true);
    UpdateWeeklyTasksCompletionBar(true);
}

void TasksHubScreen::UpdateDailyTasksCompletionBar(bool instant) {
    currentDailyTasksCompletion =
        _progress->SecondDailyTasks() ? 1 : kDailyBarStep * _progress->GetRewardedDailyTasksCount();
    FillBar(*dailyCompletionFillImage, dailyChests, currentDailyTasksCompletion, instant);
}

void TasksHubScreen::UpdateWeeklyTasksCompletionBar(bool instant) {
    // The value is stored before a slow fill ends, so later calls leave the last fill to finish by
    // itself.
    if (currentWeeklyTasksCompletion >= 1) return;
    currentWeeklyTasksCompletion = kWeeklyBarStep * _progress->GetRewardedWeeklyTasksCount();
    FillBar(*weeklyCompletionFillImage, weeklyChests, currentWeeklyTasksCompletion, instant);
}

void TasksHubScreen::FillBar(Image& fill, Ref<DailyChests> chests, float value, bool instant) {
    // Also for an instant change: a fill still under way would unlock the next set's chests.
    KillTweens(fill);
    // Captured by value, because after a slow fill this runs when FillBar has long returned. Until
    // then the chests are not checked, so they do not open ahead of the bar.
    const auto checkChests = [chests, value] { chests->CheckChests(value * 100); };
    if (instant) {
        fill.SetFillAmount(value);
        checkChests();
    } else {
        TweenFillAmount(this, fill, value, kBarFillSeconds).SetEase(Ease::Linear).OnComplete(checkChests);
    }
    SortTasks();
}

void TasksHubScreen::CompleteAllTasks() {
    ForEachRow(&DailyTask::CompleteTask);
    UpdateDailies();
    UpdateWeeklyTasksTimerState();
}

void TasksHubScreen::OnTasksUIBtnClicked(bool daily) {
    dailyTasksOpened = daily;
    // ShowOpenTab can bring the panel back but does not hide it, so the way to the weekly tab does
    // that here.
    if (!daily) allDailyTasksCompleteUI->SetActive(false);
    ShowOpenTab();
}

void TasksHubScreen::ShowOpenTab() {
    dailyTasksUI->SetEnabled(dailyTasksOpened);
    weeklyTasksUI->SetEnabled(!dailyTasksOpened);
    PaintTab(*dailyBtnPanel, *dailyBtnText, dailyTasksOpened);
    PaintTab(*weeklyBtnPanel, *weeklyBtnText, !dailyTasksOpened);
    if (dailyTasksOpened && CheckIsAllDailyTasksRewarded()) AllDailyTasksRewarded();
    dailyChests->ToggleChests(dailyTasksOpened);
    if (!firstTasksPopUp->IsActive()) weeklyChests->ToggleChests(!dailyTasksOpened);
}

bool TasksHubScreen::CheckIsAllDailyTasksRewarded() const {
    // With the second set running this is false even when all rows are claimed, so the panel does
    // not come up again.
    return !_progress->SecondDailyTasks() &&
           std::ranges::all_of(dailyTasks, [](const Ref<DailyTask>& row) { return row->Rewarded(); });
}

void TasksHubScreen::AllDailyTasksRewarded() {
    allDailyTasksCompleteUI->SetActive(true);
    dailyTasksTr->SetActive(false);
}

void TasksHubScreen::TaskCompleted(const SceneObject& rewardBtnRect, bool gems) {
    FlyReward(rewardBtnRect, gems, _progress->SecondDailyTasks() ? kSecondSetGems : 0);
    if (CheckIsAllDailyTasksRewarded()) AllDailyTasksRewarded();
}

void TasksHubScreen::GetNewDailyTask(const std::string& currentTaskType, DailyTask& row) {
    // No replacement leaves the row as it is; otherwise the same row takes the new task and no row
    // is added.
    if (const auto task = _tasksService->ReplaceDailyTask(currentTaskType)) row.SetTaskDetails(*task, true);
}

void TasksHubScreen::OnGetNewDailiesBtnClicked() {
    ShowRewarded(WhileAlive([this] { StartSecondDailySet(); }), "get_new_dailies", "daily_refresh");
}

void TasksHubScreen::StartSecondDailySet() {
    // The flag goes first, because LoadDailies reads it when a reroll event loads the rows again.
    _progress->SetSecondDailyTasks(true);
    ToggleButton(false);
    _tasksService->RerollCurrentDailyTasks(true);
    // The ad just watched is no progress of the new set.
    _progress->ResetDailyTaskCompletion(TaskId(ETaskType::watchRewarded));
}

void TasksHubScreen::ApplyRewardButtonsState() {
    ToggleRewardButtons(_device->IsInternetReachable() && IsRewardedLoaded());
}

void TasksHubScreen::ToggleRewardButtons(bool interactable) {
    ForEachRow([&](DailyTask& row) { row.ToggleRewardButton(interactable); });
    ToggleButton(interactable);
}

void TasksHubScreen::ToggleButton(bool interactable) {
    getNewDailiesBtn->SetInteractable(interactable);
    getNewDailiesBtnBackground->SetColor(interactable ? activeBtnColor : inactiveBtnColor);
}

bool TasksHubScreen::IsAllWeeklyTasksCompleted() const {
    // all_of is true for an empty list, so without the first test no rows would count as all
    // completed.
    return !weeklyTasks.empty() &&
           std::ranges::all_of(weeklyTasks, [](const Ref<DailyTask>& row) { return row->IsCompleted(); });
}

void TasksHubScreen::UpdateWeeklyTasksTimerState() {
    const std::string installed = _preferences->GetString("last_installed_version");
    const bool alwaysTimed = installed == "1.5.0" || installed == "1.5.1";
    // The text is hidden only if all three fail: for example in the first weekly set, with one
    // task still open and another version stored.
    weekliesTimerText->Object().SetActive(!_progress->FirstWeeklyTasks() || IsAllWeeklyTasksCompleted() || alwaysTimed);
}

void TasksHubScreen::UpdateTimerTexts() {
    const DateTime now = DateTime::UtcNow();
    dailiesTimerText->SetText(DailyResetText(_progress->TargetDailyTime() - now));
    if (!_progress->FirstWeeklyTasks())
        weekliesTimerText->SetText(WeeklyResetText(_progress->TargetWeeklyTime() - now));
}

void TasksHubScreen::ShowFirstWeekPopUp() {
    // The flag is saved when the pop-up closes, not when it opens, so a pop-up that was never
    // closed appears again.
    if (_progress->FirstWeeklyTasks() && !_progress->FirstTasksPopUpShow()) TogglePopUp(true);
}

void TasksHubScreen::TogglePopUp(bool shown) {
    firstTasksPopUp->SetActive(shown);
    if (shown) return;
    _progress->SetFirstTasksPopUpShow(true);
    weeklyChests->ToggleChests(true);
}

void TasksHubScreen::ChestOpened(int reward) {
    chestRewardUI->Object().SetActive(true);
    chestRewardText->SetText(FormatReward(reward));
    FlyReward(*defaultRect, true, reward);
}

void TasksHubScreen::CloseChestRewardUI() {
    chestRewardUI->Object().SetActive(false);
}

void TasksHubScreen::FlyReward(const SceneObject& from, bool gems, int credit) {
    // With each effect busy nothing flies and the gems are added at once, so the credit is not
    // lost.
    if (DailyWeeklyRewardVFX* effect = GetAvailableVFX())
        effect->Show(from, gems ? gemsRect : pointsRect, gems, credit);
    else
        _gameDataService->PlayerProgressService().AddGems(credit);
}

DailyWeeklyRewardVFX* TasksHubScreen::GetAvailableVFX() const {
    // The last idle effect is taken first; null means that all of them are busy or the list is
    // empty.
    for (const Ref<DailyWeeklyRewardVFX>& effect : dailyWeeklyRewardVfxes | std::views::reverse)
        if (!effect->IsActive()) return effect.Get();
    return nullptr;
}

}  // namespace game
