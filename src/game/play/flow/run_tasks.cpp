#include "game/play/flow/run_tasks.h"

#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_static_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/saturate.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/world_control.h"
#include "game/progression/tasks/tasks_static_data.h"

namespace game {

RunTasks::RunTasks(IGameDataService& gameData, IStaticDataService& staticData, RunContext& run, WorldControl& world)
    : _gameDataService(gameData), _staticDataService(staticData), _run(run), _world(world) {}

void RunTasks::LoadTimedJumpTask() {
    const TasksStaticData* const tasks = _staticDataService.TasksStaticData();
    const auto task = tasks ? tasks->DailyTasks->Find(ETaskType::performCoreLevelJumpsSeconds) : std::nullopt;
    if (task) _timedJumpSeconds = task->Seconds;
}

// A level counts once however often it is started: one start for each level gained since the task began.
void RunTasks::TryTrackUnitqueStartTask(WorldType world) {
    const int progress = _gameDataService.PlayerProgressService().GetWorldProgress(world);
    const auto isNewLevel = [&](ETaskType task, int counted) {
        return progress >= SaturatingAdd(counted, Tasks().GetStartingProgress(progress, task));
    };
    const ETaskType daily = _world->GetStartLocationTaskID(world);
    if (daily == ETaskType::Undefined) return;
    if (isNewLevel(daily, Tasks().GetDailyTaskCompletion(daily))) Tasks().UpdateDailyTaskProgression(daily, 1);

    const std::string weeklyId = WeeklyTaskId(TaskId(daily));
    const std::optional<ETaskType> weekly = ParseEnum<ETaskType>(weeklyId);
    if (weekly && isNewLevel(*weekly, Tasks().GetWeeklyTaskCompletion(weeklyId)))
        Tasks().UpdateWeeklyTaskProgression(*weekly, 1);
}

void RunTasks::CountLevelComplete(WorldType world) {
    if (const ETaskType task = _world->GetCompleteLocationTaskID(world); task != ETaskType::Undefined)
        Tasks().UpdateDailyTaskProgression(task, 1);
    Tasks().UpdateDailyTaskProgression(ETaskType::completeLevels, 1);
}

void RunTasks::CountJump(bool isFirstJump) {
    Tasks().UpdateDailyTaskProgression(isFirstJump ? ETaskType::jump : ETaskType::doubleJump, 1);
    Tasks().AddTimedJump(_timedJumpSeconds);
}

// Distances count from the run's own start, also after a revive. A measurement that starts at 0 keeps the best
// value, and the bottle may have moved a little before play begins, so the start is taken off at the end instead.
void RunTasks::StartMeasuring(float distance, bool resumesRun) {
    if (_run.IsMode(GameMode::Endless)) {
        if (!resumesRun) _runStart = distance;
        Tasks().StartTracking(ETaskType::jumpDistanceInEndless, 0);
        if (!resumesRun) Tasks().StartTracking(ETaskType::jumpDistanceInEndlessMaxLives, 0);
    }
    Tasks().StartTracking(ETaskType::performCoreLevelJumpsSeconds, 0);
    Tasks().ClearTimedJumps();
}

void RunTasks::StopMeasuring(float distance) {
    if (_run.IsMode(GameMode::Endless)) Tasks().StopTracking(ETaskType::jumpDistanceInEndless, distance - _runStart);
    Tasks().StopTracking(ETaskType::performCoreLevelJumpsSeconds, Tasks().GetTimedJumpsCount());
    Tasks().ClearTimedJumps();
}

void RunTasks::StopMeasuringFullLives(float distance) {
    Tasks().StopTracking(ETaskType::jumpDistanceInEndlessMaxLives, distance - _runStart);
}

ITaskProgressService& RunTasks::Tasks() const {
    return _gameDataService.TaskProgressService();
}

}  // namespace game
