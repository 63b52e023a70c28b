/*
 * Turns a crash into the end of the attempt by handing it to GamePlayControl, which Construct must
 * have set before.
 */
#include "game/play/flow/bottle_crashed_control.h"

#include "engine/scene/registry.h"
#include "game/play/flow/game_play_control.h"

namespace game {

static const Registered<RegularBottleCrashed> registered;

void RegularBottleCrashed::Construct(GamePlayControl& gamePlayControl) {
    _gamePlayControl = gamePlayControl;
}

void RegularBottleCrashed::OnBottleCrashed() {
    _gamePlayControl->SwitchToFinisState();
}

}  // namespace game
