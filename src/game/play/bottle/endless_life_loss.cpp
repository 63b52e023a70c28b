/*
 * Spends one life of an endless run, shows the loss and reports the room where it happened.
 */
#include "game/play/bottle/endless_life_loss.h"

#include "game/data/i_analytics_controller.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/flow/run_tasks.h"
#include "game/play/world/world_control.h"

namespace game {

EndlessLifeLoss::EndlessLifeLoss(RunContext& run, RunTasks& tasks, WorldControl& world)
    : _run(run), _tasks(tasks), _world(world) {}

bool EndlessLifeLoss::Take(BottleControl& bottle, Ref<SceneObject> killerObject) {
    // Called before the life is removed, with the distance covered on full lives.
    _tasks.StopMeasuringFullLives(bottle.TraveledDistance());
    _run.RemoveEndlessLives(1);
    bottle.Effects().PlayEndlessLifeLost();
    TrackEndlessLifeLost(bottle, killerObject);
    // Losing the last life gives false, and the caller lets the bottle die.
    return _run.EndlessLives() > 0;
}

void EndlessLifeLoss::TrackEndlessLifeLost(const BottleControl& bottle, Ref<SceneObject> killerObject) {
    ++_lifeLossNumber;
    Ref<RoomDef> room = killerObject ? killerObject->FindInParents<RoomDef>() : nullptr;
    // A fall has no killer, so the room is sought by the bottle's position instead.
    if (!room) room = _world->FindRoomAtPosition(bottle.Position());
    // Without a room nothing is reported, but the loss keeps its number.
    if (!room) return;
    const bool isFirstLoss = ++room->LifeLossCount == 1;
    if (const auto analytics = IAnalyticsController::Instance)
        analytics->OnEndlessLifeLostEvent(room->Id(), _world->GetPreviousRoomId(*room),
                                          _world->GetRoomStartDistance(*room), bottle.TraveledDistance(),
                                          _lifeLossNumber, isFirstLoss ? 1 : 0);
}

}  // namespace game
