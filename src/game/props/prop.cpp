/*
 * Sifts contact and trigger events so that a prop's own hooks run only for the bottle, and keeps
 * the task from being counted twice. Construct must come before CountTaskOnce, CurrentRun or
 * ResetOnRevive, which use its pointers without a check.
 */
#include "game/props/prop.h"

#include "engine/scene/registry.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/play/bottle/bottle_control.h"

namespace game {

static const Registered<DailyTaskCollider> registered;

void Prop::Construct(IGameDataService& gameData, RunContext& run) {
    // Only the addresses are kept, so both objects must outlive the prop.
    _gameDataService = &gameData;
    _run = &run;
}

void Prop::OnContactBegin(const Contact& contact) {
    if (IsBottle(contact.other)) OnBottleTouch();
}

void Prop::OnContactEnd(const Contact& contact) {
    if (IsBottle(contact.other)) OnBottleLeave();
}

void Prop::OnTriggerEnter(Collider& other) {
    if (IsBottle(other)) OnBottleEnter();
}

void Prop::OnTriggerExit(Collider& other) {
    if (IsBottle(other)) OnBottleExit();
}

BottleControl& Prop::PlayerBottle() {
    return *BottleControl::Instance;
}

void Prop::CountTaskOnce() {
    // Later calls stop here until CountTaskAgain clears the flag.
    if (std::exchange(_sent, true)) return;
    _gameDataService->TaskProgressService().UpdateDailyTaskProgression(ETaskType::activateObject, 1);
}

bool IsGround(const SceneObject& object) {
    return object.Layer() == ELayer::Ground;
}

}  // namespace game
