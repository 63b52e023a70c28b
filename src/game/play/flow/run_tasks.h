#pragma once

#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

class IGameDataService;
class IStaticDataService;
class ITaskProgressService;
class RunContext;
class WorldControl;

// Counts what happens in a run toward the daily and weekly tasks. Distances are the bottle's, in metres.
class RunTasks {
public:
    RunTasks(IGameDataService& gameData, IStaticDataService& staticData, RunContext& run, WorldControl& world);

    void LoadTimedJumpTask();

    void TryTrackUnitqueStartTask(WorldType world);
    void CountLevelComplete(WorldType world);
    void CountJump(bool isFirstJump);

    // A run that goes on after a second chance is the same run: it is measured whole and counts once, and its first
    // life is already lost.
    void StartMeasuring(float distance, bool resumesRun);
    void StopMeasuring(float distance);
    void StopMeasuringFullLives(float distance);

private:
    ITaskProgressService& Tasks() const;

    IGameDataService& _gameDataService;
    IStaticDataService& _staticDataService;
    RunContext& _run;
    Ref<WorldControl> _world;
    int _timedJumpSeconds = 0;
    float _runStart = 0;  // the bottle's distance where the endless run began
};

}  // namespace game
