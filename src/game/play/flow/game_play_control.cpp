/*
 * Drives one attempt through a state machine. Start_Enter clears the old result, resets progress
 * and enters Run; only there do taps become kicks and bottle distances reach the progress control.
 * FinishLevel ends the attempt as won, while a bare SwitchToFinisState ends it with whatever
 * _isWon holds, which is a loss after a plain start. Construct has to come before Init, and until
 * Init completes CurrentState reports Undefined.
 */
#include "game/play/flow/game_play_control.h"

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "game/data/i_app_analytics.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/bottle_crashed_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/run_tasks.h"
#include "game/play/play_ui.h"

namespace game {

static const Registered<GamePlayControl> registered;

void GamePlayControl::Describe(Fields<GamePlayControl>& fields) {
    fields.Add("bottle", &GamePlayControl::bottle)
        .Add("levelDoneSound", &GamePlayControl::levelDoneSound)
        .Bindable("Backdrop_PointerDown", &GamePlayControl::Backdrop_PointerDown);
}

void GamePlayControl::Construct(GameManager& gameManager, RunContext& run, RunTasks& tasks,
                                LevelProgressControl& progress, IPlayUI& ui) {
    _gameManager = gameManager;
    _run = &run;
    _tasks = &tasks;
    _progressControl = &progress;
    _ui = &ui;
}

void GamePlayControl::OnCreate() {
    Instance = this;
    _crashedControl = Object().Find<BottleCrashedControl>();
    _states.OnEnter(State::Finish, [this] { Finish_Enter(); });
    _states.Changed.Subscribe(this, [this](State state) { _stateChanged.Raise({_states.Last(), state}); });
}

void GamePlayControl::Init() {
    _states.ChangeState(State::Undefined);
    bottle->OnBottleCrashed.Subscribe(this, &GamePlayControl::OnBottleCrashed);
    bottle->BottleStatusAsObservable().Subscribe(this, [this](BottleControl::BottleStatus status) {
        if (CurrentState() == State::Run) _progressControl->UpdateDistance(status.travelledDistance);
    });
    _isInitialized = true;
}

void GamePlayControl::Start_Enter() {
    _isWon = false;
    // Before Run, so that the first distance reported is measured against this level's length and
    // not the last one's.
    _progressControl->Init();
    _states.ChangeState(State::Run);
}

void GamePlayControl::Abandon() {
    // Undefined, not Finish: Finish_Enter does not run and the attempt gets no result.
    if (CurrentState() == State::Run) _states.ChangeState(State::Undefined);
}

void GamePlayControl::FinishLevel() {
    // A second call would count the level for the tasks again, and a lost attempt already in
    // Finish must not turn into a win.
    if (_isWon || CurrentState() == State::Finish) return;
    if (_run->IsMode(GameMode::Normal)) _tasks->CountLevelComplete(_gameManager->WorldType());
    Win();
}

void GamePlayControl::FinishLevelCheat() {
    _tasks->CountLevelComplete(_gameManager->WorldType());
    Win();
}

void GamePlayControl::Win() {
    // Set before the state changes, because Finish_Enter reads it to tell a win from a loss.
    _isWon = true;
    SwitchToFinisState();
}

void GamePlayControl::SwitchToFinisState() {
    _states.ChangeState(State::Finish);
}

void GamePlayControl::Finish_Enter() {
    if (!_isWon) return;
    if (IAppAnalytics::Instance) IAppAnalytics::Instance->LevelFinish();
    Audio::Play(levelDoneSound);
}

void GamePlayControl::SetCrashedControl(BottleCrashedControl& control) {
    _crashedControl = control;
}

void GamePlayControl::OnBottleCrashed() {
    // A bottle that breaks after the win does not undo it.
    if (!_isWon) _crashedControl->OnBottleCrashed();
}

void GamePlayControl::Backdrop_PointerDown() {
    if (CurrentState() != State::Run) return;
    const bool teaching = _run->IsMode(GameMode::TowerJump);
    // While one side is being taught, a tap on the other side is dropped: with the right tutorial
    // on, a tap on the left half does nothing.
    if (teaching && (IsTapBackward() ? _ui->IsRightTutorialEnabled() : _ui->IsLeftTutorialEnabled())) return;
    KickBottle();
}

void GamePlayControl::KickBottle() {
    if (IsTapBackward())
        bottle->KickBackward(true, true);
    else
        bottle->Kick(true, true);
}

bool GamePlayControl::IsTapBackward() const {
    const int middle = Screen::Width() / 2;
    // The middle itself counts as left: on a screen 1080 wide, x = 540 kicks backward and 541
    // forward.
    return _run->IsMode(GameMode::TowerJump) && Input::PointerPosition().x <= static_cast<float>(middle);
}

}  // namespace game
