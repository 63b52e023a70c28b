/*
 * Runs the daily and weekly task sets from one deadline to the next. Init chooses the task
 * definitions, rebuilds the saved sets, repairs and checks the deadlines, and then starts a loop
 * that checks them again about once a second. A passed deadline is moved forward first and the set
 * is drawn afterwards, which saves the ids, plans the daily reminder and raises an event. The
 * current sets are copies of definitions kept in memory, while ids, progress and deadlines are
 * kept by the progress service, so both sides have to change together.
 */
#include "game/progression/tasks/tasks_service.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_static_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/lists.h"
#include "game/data/saturate.h"
#include "game/progression/notifications/notification_service.h"
#include "game/progression/tasks/remote_task_list.h"
#include "game/progression/tasks/task_deadlines.h"
#include "platform/remote_config.h"

namespace game {
namespace {

constexpr float kCheckInterval = 1;      // game seconds
constexpr int kTasksWorthAReminder = 2;  // completed ones; with fewer the player is left in peace

std::string IdOf(const TaskData& task) {
    return TaskId(task.ETaskType);
}

// Different tasks, as many as are asked for and the pool has.
std::vector<TaskData> Draw(std::vector<TaskData> pool, int count) {
    std::vector<TaskData> drawn;
    // The signed size matters: a count of -1, from a TasksCount of 0 less the login place, draws
    // nothing instead of turning into a huge unsigned number.
    while (std::ssize(drawn) < count && !pool.empty()) {
        const auto pick = pool.begin() + Random::Game().Range(0, static_cast<int>(pool.size()));
        drawn.push_back(std::move(*pick));
        // Taking the drawn task out of the pool is what keeps it from being drawn twice.
        pool.erase(pick);
    }
    return drawn;
}

void PutInPlaceOf(std::vector<TaskData>& set, const std::string& id, const TaskData& task) {
    // The id may be missing from the set, since Restore leaves out saved ids without a usable
    // definition. The new task is then appended.
    const auto place = std::ranges::find(set, id, IdOf);
    if (place != set.end())
        *place = task;
    else
        set.push_back(task);
}

}  // namespace

TasksService::TasksService(IStaticDataService& staticDataService, IGameDataService& gameDataService,
                           NotificationService& notificationService, platform::IRemoteConfig& remoteConfig)
    : _staticDataService(staticDataService),
      _gameDataService(gameDataService),
      _notificationService(notificationService),
      _remoteConfig(remoteConfig) {}

void TasksService::Init() {
    if (_isInitialized) return;
    // The order counts: sets are restored from the chosen lists, and a deadline set under a wrong
    // clock is repaired before it is tested for having passed.
    ChooseLists();
    RestoreSets();
    FixTargetDailyTime();
    FixTargetWeeklyTime();
    UpdateTargetDailyTime();
    UpdateTargetWeeklyTime();
    // Planned again even when no deadline has passed, as the draw that would otherwise do it did
    // not happen.
    PrepareDailyTasksNotifications();
    CheckFirstWeeklyTasksCompletion();

    Progress().OnWeeklyTaskProgressChanged.Subscribe(this, &TasksService::CheckFirstWeeklyTasksCompletion);
    Application::OnPause().Subscribe(this, &TasksService::OnApplicationPause);
    Start(WatchDeadlines());

    UpdateLoginTaskProgression();
    // Set before the event, so that listeners already see IsInitialized as true.
    _isInitialized = true;
    OnInitialized.Raise();
}

void TasksService::ChooseLists() {
    if (const TasksStaticData* designed = _staticDataService.TasksStaticData()) {
        _possibleDailyTasks = *designed->DailyTasks;
        _possibleWeeklyTasks = *designed->WeeklyTasks;
    }
    // Remote lists take precedence, each on its own: if only the daily one can be read, the weekly
    // one stays as designed.
    if (auto remote = ParseRemoteTaskList(_remoteConfig.GetString("DailyTaskDataListObject")))
        _possibleDailyTasks = *remote;
    if (auto remote = ParseRemoteTaskList(_remoteConfig.GetString("WeeklyTaskDataListObject")))
        _possibleWeeklyTasks = *remote;
}

void TasksService::RestoreSets() {
    _currentDailyTasks = Restore(_possibleDailyTasks, Progress().GetSavedDailyTasks());
    _currentWeeklyTasks = Restore(_possibleWeeklyTasks, Progress().GetSavedWeeklyTasks());
    // Tests the saved ids, not the restored set. Saved tasks that are merely unusable at the
    // moment do not cause a new draw.
    if (Progress().GetSavedWeeklyTasks().empty()) RerollCurrentWeeklyTasks();
}

// An id without a usable definition is left out, but stays saved.
std::vector<TaskData> TasksService::Restore(const TaskDataListObject& list, std::vector<std::string>& savedIds) const {
    // Sorts the saved list itself, not a copy. The restored set follows the order of the
    // definitions instead.
    std::ranges::sort(savedIds);
    std::vector<TaskData> set;
    for (const TaskData& task : list.List)
        if (Contains(savedIds, IdOf(task)) && IsGameModeUnlocked(task.UnlockedOnGamemode)) set.push_back(task);
    return set;
}

std::vector<TaskData> TasksService::Pool(const TaskDataListObject& list) const {
    std::vector<TaskData> pool;
    // Excluded bars a task from being drawn; Restore does not look at it, so a task already in the
    // set stays there.
    for (const TaskData& task : list.List)
        if (!task.Excluded && IsGameModeUnlocked(task.UnlockedOnGamemode)) pool.push_back(task);
    return pool;
}

void TasksService::RerollCurrentDailyTasks(bool getNewTasks) {
    // Old data is reset before the new ids are added, or the reset would hit the new set.
    Progress().ResetDailiesData(getNewTasks);
    Progress().ClearStartingProgress();
    // With a TasksCount of 3, a new day draws 2 tasks and adds the login task, while the second
    // set draws 3.
    const int placesKeptForLogin = getNewTasks ? 0 : 1;
    _currentDailyTasks =
        Draw(Pool(_possibleDailyTasks), SaturatingAdd(_possibleDailyTasks.TasksCount, -placesKeptForLogin));
    for (const TaskData& task : _currentDailyTasks) Progress().AddNewDailyTask(IdOf(task));
    if (!getNewTasks) AddLoginTask();
    PrepareDailyTasksNotifications();
    // Raised last, when the set, its saved ids and the reminder are all in place.
    OnDailyTasksRerolled.Raise(getNewTasks);
}

void TasksService::AddLoginTask() {
    const std::string id = TaskId(ETaskType::login);
    if (Progress().AddNewDailyTask(id)) {
        if (const auto task = _possibleDailyTasks.Find(ETaskType::login)) _currentDailyTasks.push_back(*task);
        // Counted and taken back: whoever watches the task hears of it, and it stands at 0.
        UpdateLoginTaskProgression();
        Progress().ResetDailyTaskCompletion(id);
    }
    // Reads and clears the flag in one step, so one passed deadline credits one login. A reroll
    // without a passed deadline leaves the login task at 0.
    if (std::exchange(_isLoginDue, false)) UpdateLoginTaskProgression();
}

void TasksService::UpdateLoginTaskProgression() {
    Progress().UpdateDailyTaskProgression(ETaskType::login, 1);
}

void TasksService::RerollCurrentWeeklyTasks() {
    Progress().ResetWeekliesData();
    _currentWeeklyTasks = Draw(Pool(_possibleWeeklyTasks), _possibleWeeklyTasks.TasksCount);
    for (const TaskData& task : _currentWeeklyTasks) Progress().AddNewWeeklyTask(IdOf(task));
    OnWeeklyTasksRerolled.Raise();
}

std::optional<TaskData> TasksService::ReplaceDailyTask(const std::string& currentTaskType) {
    // Drawn before anything changes, so a failed draw leaves set and progress untouched. The saved
    // ids still hold the old task, which therefore cannot come back as its own replacement.
    const std::optional<TaskData> task = DrawReplacement(_possibleDailyTasks, Progress().GetSavedDailyTasks());
    if (!task) return std::nullopt;
    PutInPlaceOf(_currentDailyTasks, currentTaskType, *task);
    Progress().ResetDailyTaskCompletion(currentTaskType);
    // The new task's progress is reset as well, so that nothing counted for it earlier carries
    // over.
    Progress().ResetDailyTaskCompletion(IdOf(*task));
    Progress().ReplaceSavedDailyTask(currentTaskType, IdOf(*task));
    return task;
}

std::optional<TaskData> TasksService::ReplaceWeeklyTask(const std::string& currentTaskType) {
    const std::optional<TaskData> task = DrawReplacement(_possibleWeeklyTasks, Progress().GetSavedWeeklyTasks());
    if (!task) return std::nullopt;
    PutInPlaceOf(_currentWeeklyTasks, currentTaskType, *task);
    Progress().ResetWeeklyTaskCompletion(currentTaskType);
    Progress().ResetWeeklyTaskCompletion(IdOf(*task));
    Progress().ReplaceSavedWeeklyTask(currentTaskType, IdOf(*task));
    return task;
}

std::optional<TaskData> TasksService::DrawReplacement(const TaskDataListObject& list,
                                                      const std::vector<std::string>& savedIds) const {
    std::vector<TaskData> pool = Pool(list);
    // The login task is kept out because AddLoginTask alone is meant to bring it in.
    std::erase_if(pool,
                  [&](const TaskData& task) { return Contains(savedIds, IdOf(task)) || IsLoginTask(IdOf(task)); });
    return pool.empty() ? std::nullopt : std::optional(Random::Game().Pick(pool));
}

Task TasksService::WatchDeadlines() {
    co_await NextFrame();
    while (true) {
        // Guarded one by one, so that a fault in the daily check stops neither the weekly check
        // nor the loop.
        Guarded([this] { UpdateTargetDailyTime(); });
        Guarded([this] { UpdateTargetWeeklyTime(); });
        co_await Seconds(kCheckInterval);
    }
}

void TasksService::SetTargetDailyTime() {
    // Noon is found in local time but stored in UTC, so the comparisons with UtcNow hold if the
    // time zone changes.
    Progress().SetTargetDailyTime(DailyDeadline(DateTime::Now()).ToUtc());
}

void TasksService::SetTargetWeeklyTime() {
    Progress().SetTargetWeeklyTime(WeeklyDeadline(DateTime::Now()).ToUtc());
}

// A deadline further off than its period was set under a clock that has since been put back.
void TasksService::FixTargetDailyTime() {
    // Only the deadline moves; the tasks stay. One that is three days off is replaced by the next
    // noon, one 20 hours off is kept.
    if (Progress().TargetDailyTime() - DateTime::UtcNow() > std::chrono::days(1)) SetTargetDailyTime();
}

void TasksService::FixTargetWeeklyTime() {
    if (Progress().TargetWeeklyTime() - DateTime::UtcNow() > std::chrono::weeks(1)) SetTargetWeeklyTime();
}

void TasksService::UpdateTargetDailyTime() {
    if (Progress().TargetDailyTime() >= DateTime::UtcNow()) return;
    // Moved before the draw, for two reasons: the reminder planned by the draw reads this
    // deadline, and a draw that fails is not repeated at every check.
    SetTargetDailyTime();
    Progress().SetSecondDailyTasks(false);
    // Must precede the draw, in which AddLoginTask uses it up.
    _isLoginDue = true;
    RerollCurrentDailyTasks(false);
}

void TasksService::UpdateTargetWeeklyTime() {
    // The first weekly set has no deadline: it stays until CheckFirstWeeklyTasksCompletion finds
    // it completed.
    if (Progress().FirstWeeklyTasks() || Progress().TargetWeeklyTime() >= DateTime::UtcNow()) return;
    SetTargetWeeklyTime();
    RerollCurrentWeeklyTasks();
}

void TasksService::CheckFirstWeeklyTasksCompletion() {
    // The test for an empty set is needed because all_of is true for no elements, which would end
    // the first set at once.
    if (!Progress().FirstWeeklyTasks() || _currentWeeklyTasks.empty()) return;
    if (!std::ranges::all_of(_currentWeeklyTasks, [this](auto& task) { return IsWeeklyTaskCompleted(task); })) return;
    Progress().SetFirstWeeklyTasks(false);
    // The completed set stays until this deadline, the next Friday noon, when the ordinary weekly
    // draw takes over.
    SetTargetWeeklyTime();
}

void TasksService::OnApplicationPause(bool paused) {
    // Progress made since the last planning may change which reminder fits, and on pausing the
    // player may be leaving.
    if (paused) PrepareDailyTasksNotifications();
}

void TasksService::PrepareDailyTasksNotifications() {
    Guarded([this] {
        // Both daily kinds add up, so without this each pause would leave one more reminder
        // behind.
        _notificationService.CancelDailyTasksNotification();
        ScheduleDailyReminder();
    });
}

void TasksService::ScheduleDailyReminder() {
    const DateTime deadline = Progress().TargetDailyTime().ToLocal();
    const DateTime evening = EveningBefore(deadline);
    // Say the deadline is tomorrow noon and 2 of 3 tasks are completed. At 15:00 a reminder is set
    // for 20:00 today; at 21:00 that time has passed and none is set. With all 3 completed, the
    // refresh notice is set for the deadline itself.
    if (IsAllDailyTasksCompleted())
        _notificationService.PrepareTaskRefreshNotification(deadline, "refresh_daily");
    else if (IsNumberOfDailyTasksCompleted(kTasksWorthAReminder) && evening > DateTime::Now())
        _notificationService.PrepareDailyTaskNotifications(evening, "daily_01");
}

bool TasksService::IsAllDailyTasksCompleted() const {
    // An empty set counts as completed, since 0 reaches 0.
    return IsNumberOfDailyTasksCompleted(static_cast<int>(_currentDailyTasks.size()));
}

bool TasksService::IsNumberOfDailyTasksCompleted(int number) const {
    return std::ranges::count_if(_currentDailyTasks, [this](auto& task) { return IsDailyTaskCompleted(task); }) >=
           number;
}

bool TasksService::IsDailyTaskCompleted(const TaskData& task) const {
    return Progress().GetDailyTaskCompletion(task.ETaskType) >= task.Count;
}

bool TasksService::IsWeeklyTaskCompleted(const TaskData& task) const {
    return Progress().GetWeeklyTaskCompletion(IdOf(task)) >= task.Count;
}

bool TasksService::IsGameModeUnlocked(GameMode mode) const {
    return _gameDataService.GameModesService().IsModeUnlocked(mode);
}

bool TasksService::IsUniqueDailyTask(const std::string& id) const {
    return !Contains(Progress().GetSavedDailyTasks(), id);
}

bool TasksService::IsUniqueWeeklyTask(const std::string& id) const {
    return !Contains(Progress().GetSavedWeeklyTasks(), id);
}

bool TasksService::IsLoginTask(const std::string& id) {
    return id == TaskId(ETaskType::login);
}

ITaskProgressService& TasksService::Progress() const {
    return _gameDataService.TaskProgressService();
}

}  // namespace game
