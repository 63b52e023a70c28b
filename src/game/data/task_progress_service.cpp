/*
 * Counts game events into the saved daily and weekly progress, and keeps the current task sets,
 * rewards and chests beside it. An event enters under its daily id through
 * UpdateDailyTaskProgression, which counts it and hands it on to the weekly twin; Count runs the
 * kind's callback before the progress event goes out. StartTracking and StopTracking measure a
 * value over time and end either there or in KeepBest. The two update methods leave a rewarded
 * task alone, so ResetDailiesData and ResetWeekliesData clear the reward list along with the
 * progress.
 */
#include "game/data/task_progress_service.h"

#include <algorithm>
#include <span>

#include "engine/core/names.h"
#include "game/data/lists.h"
#include "game/data/saturate.h"
#include "game/data/text.h"
#include "platform/analytics_sdk.h"

namespace game {
namespace {

using enum ETaskType;

struct Renaming {
    ETaskType from;
    ETaskType to;
};

// No target is also a source, here or in the weekly table, so a set that has been renamed once
// passes through again unchanged.
constexpr Renaming kDailyRenamings[] = {
    {activateObj, activateObject}, {completeInside, completeHouse}, {completeOutside, completeYard},
    {startOutside, startYard},     {startInside, startHouse},
};

// The two start kinds are paired the other way round than the daily ones, as in the games already migrated.
constexpr Renaming kWeeklyRenamings[] = {
    {activateObjWeekly, activateObjectWeekly},   {completeInsideWeekly, completeHouseWeekly},
    {completeOutsideWeekly, completeYardWeekly}, {startOutsideWeekly, startHouseWeekly},
    {startInsideWeekly, startYardWeekly},        {getCrystals, getCrystalsWeekly},
};

// Goes by the set: progress of a task that is not in it stays under its old key.
void Rename(std::vector<std::string>& set, std::map<std::string, int>& progression, std::span<const Renaming> table) {
    for (std::string& id : set) {
        // An id that names no kind becomes Undefined, which no row has as its source, so it is
        // left as it is.
        const auto renaming = std::ranges::find(table, ParseEnum<ETaskType>(id).value_or(Undefined), &Renaming::from);
        if (renaming == table.end()) continue;
        const std::string newId = TaskId(renaming->to);
        // Both names may have progress, so they are added: 3 under completeInside and 2 under
        // completeHouse give completeHouse 5. The old key stays in the map.
        if (progression.contains(id)) progression[newId] = SaturatingAdd(progression[newId], progression[id]);
        id = newId;
    }
}

// Tells whether a built weekly id really exists. "login" becomes "loginWeekly", which is no kind,
// so logins are counted for the day only.
bool NamesAKind(const std::string& id) {
    const auto isNamed = [&](const Enumerator& kind) { return EqualsIgnoringCase(kind.name, id); };
    return std::ranges::any_of(Enumerators<ETaskType>(), isNamed);
}

// For the weekly kinds that count once a day: the local midnight from which they count again.
DateTime* DayField(GameDataDto& record, const std::string& weeklyId) {
    switch (ParseEnum<ETaskType>(weeklyId).value_or(Undefined)) {
        case changeSkinWeekly: return &record.LastChangeSkinWeeklyRewardTime;
        // Inside is the house and outside the yard here, as in the daily renamings and unlike the
        // weekly ones.
        case startHouseWeekly: return &record.LastStartInsideWeeklyRewardTime;
        case startYardWeekly: return &record.LastStartOutsideWeeklyRewardTime;
        default: return nullptr;
    }
}

}  // namespace

TaskProgressService::TaskProgressService(IGameDataProvider& dataProvider, SaveAction saveAll,
                                         platform::IAnalyticsSdk& analytics)
    : SubService(dataProvider, std::move(saveAll)), _analytics(analytics) {}

void TaskProgressService::MigrateDailyWeekly(GameDataDto& record) {
    Rename(record.SavedDailyTasks, record.DailyTaskProgression, kDailyRenamings);
    Rename(record.SavedWeeklyTasks, record.WeeklyTaskProgression, kWeeklyRenamings);
}

void TaskProgressService::SubscribeToTask(ETaskType type, const Tracked* owner, Action callback) {
    Callback& registered = _callbacks[TaskId(type)];
    // There is one place per kind. While the owner of the registered callback lives, a second
    // subscriber is ignored; after that the place can be taken over.
    if (!registered.owner.IsAlive()) registered = {owner->Life(), std::move(callback)};
}

void TaskProgressService::UpdateDailyTaskProgression(const std::string& id, int amount) {
    // A rewarded daily task stops counting, but the event still goes on to the weekly one below.
    if (!IsDailyTaskRewarded(id))
        OnDailyTaskProgressChanged.RaiseGuarded(id, Count(Data().DailyTaskProgression, id, amount));
    UpdateWeeklyTaskProgression(id, amount);
}

void TaskProgressService::UpdateWeeklyTaskProgression(const std::string& id, int amount) {
    const std::string weeklyId = WeeklyTaskId(id);
    // The order matters. An unknown id has to drop out before anything is stored, and PassDayGate
    // moves the gate as it passes, so the day is used up even if the weekly task turns out to be
    // rewarded already.
    if (!NamesAKind(weeklyId) || !PassDayGate(weeklyId) || IsWeeklyTaskRewarded(weeklyId)) return;
    // Listeners get the id as it was passed in: "jump" stays "jump", though the count is kept
    // under "jumpWeekly".
    OnWeeklyTaskProgressChanged.RaiseGuarded(id, Count(Data().WeeklyTaskProgression, weeklyId, amount));
}

int TaskProgressService::Count(Progression& progression, const std::string& id, int amount) {
    // Taken before the callback runs, so the caller reports this step even if the callback resets
    // the entry. A missing entry starts at 0.
    const int progress = progression[id] = SaturatingAdd(progression[id], amount);
    // A copy, because a callback may remove itself.
    if (const Callback callback = ValueOrDefault(_callbacks, id); callback.owner.IsAlive()) Guarded(callback.call);
    return progress;
}

// Asking changes the answer: a pass on Monday at 15:00 sets the gate to Tuesday 00:00, so another
// try at 23:59 fails and one at midnight passes. Kinds without a day field pass each time.
bool TaskProgressService::PassDayGate(const std::string& weeklyId) {
    DateTime* const countsFrom = DayField(Data(), weeklyId);
    if (!countsFrom) return true;
    const DateTime now = DateTime::Now();
    if (now < *countsFrom) return false;
    *countsFrom = now.Date() + std::chrono::days(1);
    return true;
}

// Sets the count instead of adding to it, and skips the day gate, the callbacks and the events. A
// weekly id touches the weekly progress alone.
void TaskProgressService::UpdateTaskProgressionCheats(const std::string& id, int count) {
    if (!IsWeeklyTaskId(id) && !IsDailyTaskRewarded(id)) Data().DailyTaskProgression[id] = count;
    Data().WeeklyTaskProgression[WeeklyTaskId(id)] = count;
}

int TaskProgressService::GetDailyTaskCompletion(const std::string& id) const {
    return ValueOrDefault(Data().DailyTaskProgression, id);
}

int TaskProgressService::GetWeeklyTaskCompletion(const std::string& weeklyId) const {
    return ValueOrDefault(Data().WeeklyTaskProgression, weeklyId);
}

void TaskProgressService::ResetDailyTaskCompletion(const std::string& id) {
    ResetCompletion(Data().DailyTaskProgression, id);
}

void TaskProgressService::ResetWeeklyTaskCompletion(const std::string& weeklyId) {
    ResetCompletion(Data().WeeklyTaskProgression, weeklyId);
}

void TaskProgressService::ResetCompletion(Progression& progression, const std::string& id) {
    // Without the check, the assignment would create an entry for a task that never had progress.
    if (progression.contains(id)) progression[id] = 0;
    RequestSave();
}

void TaskProgressService::StartTracking(ETaskType type, float startValue) {
    // The first start value stands until StopTracking takes it out; starting again in between
    // changes nothing. Weekly kinds are not measured, because the daily result feeds them.
    if (!IsWeeklyTaskId(TaskId(type))) _measurements.try_emplace(type, startValue);
}

// Ends a measurement and removes it, so a second stop only logs a warning. A start value of 0
// means that the end value is itself the result, and the best one is kept. Any other start is
// subtracted and the rest added: from 12 to 20.5 adds 8.
void TaskProgressService::StopTracking(ETaskType type, float endValue) {
    const std::string id = TaskId(type);
    if (IsWeeklyTaskId(id)) return;
    const auto measurement = _measurements.extract(type);
    if (!measurement)
        Log::Warning("Got no value for {}", id);
    else if (measurement.mapped() == 0)
        KeepBest(id, TruncateToInt(endValue));
    else
        UpdateDailyTaskProgression(id, TruncateToInt(endValue - measurement.mapped()));
}

// Raises the progress instead of summing it: 7 stored and 5 measured leaves 7. Unlike Count it
// runs no callback and raises no event.
void TaskProgressService::KeepBest(const std::string& id, int value) {
    const auto raise = [value](int& progress) { progress = std::max(progress, value); };
    if (!IsDailyTaskRewarded(id)) raise(Data().DailyTaskProgression[id]);
    raise(Data().WeeklyTaskProgression[WeeklyTaskId(id)]);
}

void TaskProgressService::AddTimedJump(int seconds) {
    // Jumps count only while this kind is being measured, that is, between StartTracking and the
    // end of the window.
    if (!_measurements.contains(performCoreLevelJumpsSeconds)) return;
    // Only the first jump opens the window, so the seconds given with later jumps have no effect.
    // Anything below 1 is taken as 1.
    if (++_timedJumps == 1) _timedJumpsWindow = Start(CloseTimedJumpsAfter(std::max(seconds, 1)));
}

Task TaskProgressService::CloseTimedJumpsAfter(int seconds) {
    co_await Seconds(seconds);
    // The count is read here, so it may be zeroed only afterwards. This also ends the measurement,
    // and further jumps are ignored until the next StartTracking.
    StopTracking(performCoreLevelJumpsSeconds, GetTimedJumpsCount());
    _timedJumps = 0;
}

void TaskProgressService::ClearTimedJumps() {
    // Stops the waiting window, which would otherwise report whatever had been counted by its end.
    // The measurement stays open, so the next jump starts a new window.
    _timedJumpsWindow.Stop();
    _timedJumps = 0;
}

void TaskProgressService::TryUpdateTaskProgressWinCoreLevelFirstTry() {
    if (Data().FirstTryFlag) UpdateDailyTaskProgression(winCoreLevelFirstTry, 1);
}

int TaskProgressService::GetStartingProgress(int worldProgress, ETaskType type) {
    // The first call for a kind fixes its value: after 40, a call with 55 still returns 40, until
    // the entry is removed.
    return Data().StartingProgress.try_emplace(TaskId(type), worldProgress).first->second;
}

bool TaskProgressService::AddNewDailyTask(const std::string& id) {
    return AddToSet(Data().SavedDailyTasks, Data().DailyTaskProgression, id);
}

void TaskProgressService::AddNewWeeklyTask(const std::string& id) {
    AddToSet(Data().SavedWeeklyTasks, Data().WeeklyTaskProgression, id);
}

bool TaskProgressService::AddToSet(std::vector<std::string>& set, Progression& progression, const std::string& id) {
    const bool added = AddOnce(set, id);
    // A newly added task starts without progress left from an earlier round; one already in the
    // set keeps what it has.
    if (added) progression.erase(id);
    RequestSave();
    return added;
}

bool TaskProgressService::ReplaceSavedDailyTask(const std::string& currentTaskType, const std::string& newTaskType) {
    return ReplaceInSet(Data().SavedDailyTasks, currentTaskType, newTaskType);
}

bool TaskProgressService::ReplaceSavedWeeklyTask(const std::string& currentTaskType, const std::string& newTaskType) {
    return ReplaceInSet(Data().SavedWeeklyTasks, currentTaskType, newTaskType);
}

// The ids are copies, because the caller may have taken them from the set itself.
bool TaskProgressService::ReplaceInSet(std::vector<std::string>& set, std::string currentId, std::string newId) {
    // Puts the new id where the old one was and drops its other copies: replacing a with c in {a,
    // b, c} gives {c, b}. Progress is not touched.
    const bool found = Contains(set, currentId);
    if (found) {
        const auto place = std::ranges::find(set, currentId);
        *place = newId;
        // The tail goes first, because erasing behind place keeps that iterator valid for the next
        // line. Erasing in front of it would not.
        set.erase(std::remove(place + 1, set.end(), newId), set.end());
        set.erase(std::remove(set.begin(), place, newId), place);
    } else {
        // The result is false here even though the new id may have been added.
        AddOnce(set, newId);
    }
    RequestSave();
    return found;
}

void TaskProgressService::ClearSavedDailyTasks() {
    Data().SavedDailyTasks.clear();
    RequestSave();
}

// With getNewTasks the claimed chests stay claimed; without it they are cleared and the reroll is
// marked as used. No save is requested here.
void TaskProgressService::ResetDailiesData(bool getNewTasks) {
    GameDataDto& record = Data();
    record.SavedDailyTasks.clear();
    record.DailyTaskProgression.clear();
    record.RewardedDailyTasks.clear();
    record.DailyTasksRerolled = !getNewTasks;
    if (!getNewTasks) record.ClaimedDailyChests.clear();
}

void TaskProgressService::ResetWeekliesData() {
    GameDataDto& record = Data();
    record.SavedWeeklyTasks.clear();
    record.WeeklyTaskProgression.clear();
    record.RewardedWeeklyTasks.clear();
    record.ClaimedWeeklyChests.clear();
}

void TaskProgressService::DailyTaskRewarded(const std::string& id) {
    // The list doubles as a guard: a repeated call logs, saves and raises nothing until the list
    // is cleared.
    if (!AddOnce(Data().RewardedDailyTasks, id)) return;
    _analytics.LogEvent(fmt::format("{}{}_done", DAILY_TASK_PREFIX, id));
    RequestSave();
    OnDailyTaskRewarded.RaiseGuarded(id);
}

void TaskProgressService::WeeklyTaskRewarded(const std::string& weeklyId) {
    if (!AddOnce(Data().RewardedWeeklyTasks, weeklyId)) return;
    _analytics.LogEvent(fmt::format("weekl_t{}_done", DailyTaskId(weeklyId)));  // the reports know it by this spelling
    RequestSave();
    OnWeeklyTaskRewarded.RaiseGuarded(weeklyId);
}

bool TaskProgressService::IsDailyTaskRewarded(const std::string& id) const {
    return Contains(Data().RewardedDailyTasks, id);
}

bool TaskProgressService::IsWeeklyTaskRewarded(const std::string& weeklyId) const {
    return Contains(Data().RewardedWeeklyTasks, weeklyId);
}

bool TaskProgressService::OpenChest(std::map<int, bool>& chests, int chestId) {
    // Looking up a chest that is not in the map adds it as unclaimed, so the first claim succeeds
    // and later ones return false.
    if (chests[chestId]) return false;
    Save(chests[chestId], true);
    return true;
}

bool TaskProgressService::IsDailyChestClaimed(int chestId) const {
    return ValueOrDefault(Data().ClaimedDailyChests, chestId);
}

bool TaskProgressService::IsWeeklyChestClaimed(int chestId) const {
    return ValueOrDefault(Data().ClaimedWeeklyChests, chestId);
}

void TaskProgressService::SendTaskStartEvent(const std::string& id, bool isDaily) {
    // Each id is reported once per list. The resets above do not clear these lists, so a task
    // drawn again is not reported again.
    if (!AddOnce(isDaily ? Data().SendedDailyEvents : Data().SendedWeeklyEvents, id)) return;
    _analytics.LogEvent(fmt::format("{}{}_start", isDaily ? DAILY_TASK_PREFIX : WEEKLY_TASK_PREFIX, id));
}

}  // namespace game
