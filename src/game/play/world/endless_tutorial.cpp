/*
 * Tracks how far the player has come through the endless tutorial. The saved progress decides
 * which rooms are left, and the checkpoints set for a run decide when a safe landing raises it.
 * The camera override lasts as long as checkpoints remain.
 */
#include "game/play/world/endless_tutorial.h"

#include "engine/scene/registry.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_control.h"
#include "game/play/flow/run_context.h"

namespace game {

static const Registered<EndlessTutorial> registered;

void EndlessTutorial::Describe(Fields<EndlessTutorial>& fields) {
    fields.Add("tutorialSettings", &EndlessTutorial::tutorialSettings);
}

void EndlessTutorial::Construct(IGameDataService& gameData, RunContext& run, BottleControl& bottle,
                                CameraControl& cameras) {
    _gameDataService = &gameData;
    _run = &run;
    _bottle = bottle;
    _cameras = cameras;
}

void EndlessTutorial::OnCreate() {
    _rooms = tutorialSettings->Rooms();
    _bottle->OnSafeLand.Subscribe(this, &EndlessTutorial::OnSafeLand);
}

std::span<const Template> EndlessTutorial::RoomsLeft() const {
    const int progress = _gameDataService->EndlessMode().EndlessTutorialProgress();
    // With 5 rooms and a progress of 2, the last 3 are left. Clamping makes a progress beyond the
    // end yield an empty span. The span points into _rooms, so it is valid only while that vector
    // is unchanged.
    return std::span(_rooms).subspan(std::clamp(progress, 0, static_cast<int>(_rooms.size())));
}

// The tutorial leads from the house into the park, and only the park's camera can show both.
void EndlessTutorial::SetCheckpoints(std::deque<float> distances) {
    _checkpoints = std::move(distances);
    if (!_checkpoints.empty()) _cameras->OverrideCamera(WorldType::Park);
}

void EndlessTutorial::OnSafeLand() {
    // Checkpoints are not cleared here when the mode changes, so landings in other modes must not
    // use them up.
    if (!_run->IsMode(GameMode::Endless) || _checkpoints.empty()) return;
    IEndlessMode& endless = _gameDataService->EndlessMode();
    // One landing can pass several checkpoints, and each counts.
    while (!_checkpoints.empty() && _bottle->TraveledDistance() >= _checkpoints.front()) {
        _checkpoints.pop_front();
        endless.SetEndlessTutorialProgress(endless.EndlessTutorialProgress() + 1);
    }
    if (_checkpoints.empty()) _cameras->OverrideCamera(WorldType::Undefined);
}

}  // namespace game
