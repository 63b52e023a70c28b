#pragma once

#include "game/data/prelude.h"

namespace game {

class RunContext;
class WorldControl;

// How much of the level the bottle has covered.
class LevelProgressControl {
public:
    LevelProgressControl(RunContext& run, WorldControl& world);

    void Init();  // at the start of an attempt
    void UpdateDistance(float distance);

    int CurrentLevel() const { return _currentLevel; }
    float CurrentProgressNormalized() const { return _progress; }  // 0 to 1
    float DistanceRequired() const { return _distanceRequired; }   // metres from the start to the finish

private:
    RunContext& _run;
    Ref<WorldControl> _world;
    int _currentLevel = 0;
    float _progress = 0;
    float _distanceRequired = 0;
};

}  // namespace game
