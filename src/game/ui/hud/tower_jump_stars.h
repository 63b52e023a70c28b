#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/data/prelude.h"

namespace game {

class RunContext;

// The stars collected in the current tower-jump run.
class TowerJumpStars : public Component {
public:
    static void Describe(Fields<TowerJumpStars>& fields);
    void Construct(RunContext& run) { _run = &run; }

    void UpdateStars();
    void AddOneStar();  // only in the row: the run's own count stays
    void DisableAllStars() { Light(0); }

private:
    void Light(int count);

    Sprite starOnSprite;
    Sprite starOffSprite;
    Color starOffColor;
    std::vector<Ref<Image>> stars;

    RunContext* _run = nullptr;
};

}  // namespace game
