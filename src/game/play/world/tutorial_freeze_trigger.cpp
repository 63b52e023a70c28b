#include "game/play/world/tutorial_freeze_trigger.h"

#include "engine/scene/registry.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/play_ui.h"
#include "game/play/world/room_def.h"

namespace game {

static const Registered<TutorialFreezeTrigger> registered;

void TutorialFreezeTrigger::Construct(IGameDataService& gameData, RunContext& run, IPlayUI& ui) {
    _gameDataService = &gameData;
    _run = &run;
    _ui = &ui;
}

// A bottle that has spent its jumps is let through, the lesson still to come: held, it would count as stuck, and the
// tap that the hint asks for would kick it a third time.
void TutorialFreezeTrigger::OnBottleEnter() {
    if (_triggered || !BottleControl::Instance->HasJumpsLeft() || !TakeLesson()) return;
    _triggered = true;
    BottleControl::Instance->Freeze();
    _ui->ShowDoubleJumpTutorial(true);
    if (auto* const chair = Object().FindInParents<IFallingChair>()) chair->PauseFallingChair();
}

// Tower jump teaches it once for good; the other modes in every room that has the trigger.
bool TutorialFreezeTrigger::TakeLesson() {
    if (!_run->IsMode(GameMode::TowerJump)) return true;
    ITowerJumpMode& tower = _gameDataService->TowerJumpMode();
    if (tower.TowerJumpSecondTutorialPassed()) return false;
    tower.SetTowerJumpSecondTutorialPassed(true);
    return true;
}

}  // namespace game
