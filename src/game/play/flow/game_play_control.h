#pragma once

#include <string>

#include "engine/core/state_machine.h"
#include "engine/scene/component.h"
#include "game/play/flow/level_progress_control.h"

namespace game {

class BottleControl;
class BottleCrashedControl;
class GameManager;
class IPlayUI;
class RunContext;
class RunTasks;

// One attempt at a level: turns taps into kicks while it runs, and ends it as won or lost.
class GamePlayControl : public Component {
public:
    enum class State { Idle = 0, Run = 1, Finish = 2, Undefined = 3 };
    struct StateChange {
        State oldState;
        State newState;
    };

    static void Describe(Fields<GamePlayControl>& fields);
    static inline Ref<GamePlayControl> Instance;

    void Construct(GameManager& gameManager, RunContext& run, RunTasks& tasks, LevelProgressControl& progress,
                   IPlayUI& ui);
    void Init();

    State CurrentState() const { return _isInitialized ? _states.Current() : State::Undefined; }
    Event<StateChange>& StateChangeAsObservable() { return _stateChanged; }
    bool IsWon() const { return _isWon; }
    void SetIsWon(bool won) { _isWon = won; }
    LevelProgressControl& ProgressControl() const { return *_progressControl; }

    void Start_Enter();
    void RunGame() { Start_Enter(); }
    // Stops an attempt that is left without a result, as a challenge is when it runs out of time.
    void Abandon();
    void FinishLevel();  // an attempt that has ended keeps its result
    void FinishLevelCheat();
    void SwitchToFinisState();
    void SetCrashedControl(BottleCrashedControl& control);

    void Backdrop_PointerDown();
    // Forward; in tower jump, backward when the last tap was on the left half of the screen.
    void KickBottle();

private:
    void OnCreate() override;
    void OnBottleCrashed();
    void Finish_Enter();
    void Win();
    bool IsTapBackward() const;

    Ref<BottleControl> bottle;
    std::string levelDoneSound = "level_done";

    Ref<GameManager> _gameManager;
    Ref<BottleCrashedControl> _crashedControl;
    RunContext* _run = nullptr;
    RunTasks* _tasks = nullptr;
    LevelProgressControl* _progressControl = nullptr;
    IPlayUI* _ui = nullptr;

    StateMachine<State> _states;
    Event<StateChange> _stateChanged;
    bool _isWon = false;
    bool _isInitialized = false;
};

}  // namespace game
