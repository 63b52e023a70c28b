#pragma once

#include "game/play/bottle/bottle_trigger.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GamePlayControl;
class RunContext;

// The finish line: wins the level and throws confetti.
class FinishTrigger : public BottleTrigger {
public:
    static void Describe(Fields<FinishTrigger>& fields);
    static inline Ref<FinishTrigger> Current;  // the one created last

    void Construct(GamePlayControl& gamePlay, RunContext& run);

private:
    void OnCreate() override { Current = this; }
    void OnBottleEnter() override;

    Ref<ParticleSystem> confettis;
    int confettisAmount = 100;

    Ref<GamePlayControl> _gamePlayControl;
    RunContext* _run = nullptr;
};

}  // namespace game
