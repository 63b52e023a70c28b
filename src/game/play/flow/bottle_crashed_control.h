#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

class GamePlayControl;

// Decides what a crash means for the attempt. It sits beside GamePlayControl.
class BottleCrashedControl : public Component {
public:
    virtual void OnBottleCrashed() = 0;
};

// A crash loses the level.
class RegularBottleCrashed : public BottleCrashedControl {
public:
    void Construct(GamePlayControl& gamePlayControl);
    void OnBottleCrashed() override;

private:
    Ref<GamePlayControl> _gamePlayControl;
};

}  // namespace game
