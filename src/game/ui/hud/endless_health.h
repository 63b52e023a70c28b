#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/data/prelude.h"

namespace game {

class RunContext;

// One life of the endless run, lit or spent.
class EndlessHeart : public Component {
public:
    static void Describe(Fields<EndlessHeart>& fields);

    void DisableHeart();
    void EnableDefaultHeart();

private:
    Ref<Image> hearthImage;
    Sprite defaultSprite;
    std::optional<Sprite> spentSprite;  // without one, a spent heart is only greyed
};

// A heart for every possible life, lit for those that are left.
class EndlessHealth : public Component {
public:
    static void Describe(Fields<EndlessHealth>& fields);
    void Construct(RunContext& run) { _run = &run; }

private:
    void OnCreate() override;
    void OnEnable() override { SetHealth(); }
    void SetHealth();

    std::vector<Ref<EndlessHeart>> hearts;
    RunContext* _run = nullptr;
};

}  // namespace game
