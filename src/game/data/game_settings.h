#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

// The game scene's feature switches.
class GameSettings : public Component {
public:
    static void Describe(Fields<GameSettings>& fields);

    static inline Ref<GameSettings> Instance;

    bool ReviveEnabled() const { return reviveEnabled; }
    bool LevelOverRewardEnabled() const { return levelOverRewardEnabled; }
    int OutsideUnlockLevel() const { return outsideUnlockLevel; }

private:
    void OnCreate() override { Instance = this; }

    bool reviveEnabled = true;           // the second chance is offered
    bool levelOverRewardEnabled = true;  // the result screens offer an extra reward
    int outsideUnlockLevel = 15;         // the house level that unlocks the go-outside button
};

}  // namespace game
