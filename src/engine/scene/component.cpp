/*
 * Moves a component through creation, running and its end, and calls the matching callbacks.
 * UpdateRunning does nothing until CreateIfActive has marked the component as created, nor after
 * Finish has cleared that mark. Each flag changes before its callback runs, so a callback that
 * leads back here sees the new state and is not repeated.
 */
#include "engine/scene/component.h"

#include "engine/scene/engine.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

Routine Component::StartWhileActive(Task task) {
    if (!_object->IsActive()) return {};
    Routine routine = Start(std::move(task));
    std::erase_if(_whileActive, [](const Routine& each) { return !each.IsRunning(); });
    // Checked again because the object may have been deactivated during Start, when this routine
    // was not yet in the list that UpdateRunning stops.
    if (_object->IsActive())
        _whileActive.push_back(routine);
    else
        routine.Stop();
    return routine;
}

void Component::CreateIfActive() {
    if (_object->IsActive() && !std::exchange(_created, true)) Guarded([this] { OnCreate(); });
}

void Component::UpdateRunning() {
    if (!_created) return;
    // Only deactivation ends these routines; disabling the component does not. The list is emptied
    // first, so the loop does not run over a list that may change.
    if (!_object->IsActive())
        for (Routine& routine : std::exchange(_whileActive, {})) routine.Stop();

    const bool running = _enabled && _object->IsActive();
    if (std::exchange(_running, running) == running) return;
    // Queued once in its life, so enabling it again brings no second first frame.
    if (running && !std::exchange(_scheduled, true)) Engine::CurrentScene()._awaitingFirstFrame.emplace_back(this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(_created, false)) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
}

}  // namespace engine
