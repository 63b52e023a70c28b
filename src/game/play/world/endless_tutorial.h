#pragma once

#include <deque>
#include <span>

#include "game/play/world/endless_settings.h"

namespace game {

class BottleControl;
class CameraControl;
class IGameDataService;
class RunContext;

// The player's way through the first rooms of the endless run: a room that has been passed never comes again.
class EndlessTutorial : public Component {
public:
    static void Describe(Fields<EndlessTutorial>& fields);
    void Construct(IGameDataService& gameData, RunContext& run, BottleControl& bottle, CameraControl& cameras);

    bool IsEndlessTutorialActive() const { return !RoomsLeft().empty(); }
    std::span<const Template> RoomsLeft() const;
    WorldType FirstWorld() const { return tutorialSettings->TutorialBlocks.at(0).worldType; }

    // The travelled distances, ascending, past which a safe landing counts one room.
    void SetCheckpoints(std::deque<float> distances);

private:
    void OnCreate() override;
    void OnSafeLand();

    Asset<TutorialSettings> tutorialSettings;

    IGameDataService* _gameDataService = nullptr;
    RunContext* _run = nullptr;
    Ref<BottleControl> _bottle;
    Ref<CameraControl> _cameras;
    std::vector<Template> _rooms;
    std::deque<float> _checkpoints;
};

}  // namespace game
