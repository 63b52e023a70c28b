/*
 * Ends the level when the bottle crosses the line during play, and bursts confetti if that made it
 * a win.
 */
#include "game/play/world/finish_trigger.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/registry.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/flow/run_context.h"

namespace game {

static const Registered<FinishTrigger> registered;

void FinishTrigger::Describe(Fields<FinishTrigger>& fields) {
    fields.Add("confettis", &FinishTrigger::confettis).Add("confettisAmount", &FinishTrigger::confettisAmount);
}

void FinishTrigger::Construct(GamePlayControl& gamePlay, RunContext& run) {
    _gamePlayControl = gamePlay;
    _run = &run;
}

void FinishTrigger::OnBottleEnter() {
    if (!_run->Playing) return;
    _gamePlayControl->FinishLevel();
    // Asked only after FinishLevel, because finishing does not by itself mean winning.
    if (!_gamePlayControl->IsWon()) return;
    confettis->Play();
    confettis->Emit(confettisAmount);
}

}  // namespace game
