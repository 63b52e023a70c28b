#pragma once

#include "game/play/bottle/bottle_trigger.h"

namespace game {

class IGameDataService;
class IPlayUI;
class RunContext;

// Holds the bottle in the air, once, until the player has learnt to tap again: a bottle that can still jump. A falling
// chair above it waits too.
class TutorialFreezeTrigger : public BottleTrigger {
public:
    void Construct(IGameDataService& gameData, RunContext& run, IPlayUI& ui);

private:
    void OnBottleEnter() override;
    bool TakeLesson();

    IGameDataService* _gameDataService = nullptr;
    RunContext* _run = nullptr;
    IPlayUI* _ui = nullptr;
    bool _triggered = false;
};

}  // namespace game
