/*
 * Filters trigger entries, so that derived classes hear only of the bottle.
 */
#include "game/play/bottle/bottle_trigger.h"

#include "game/play/bottle/bottle_control.h"

namespace game {

void BottleTrigger::OnTriggerEnter(Collider& other) {
    if (IsBottle(other)) OnBottleEnter();
}

}  // namespace game
