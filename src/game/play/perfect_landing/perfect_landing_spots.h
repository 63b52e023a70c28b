#pragma once

#include "game/play/bottle/bottle_trigger.h"

namespace game {

class PerfectLandingCoordinator;
class RunContext;

// Marks a spot for a perfect landing. While the feature is dormant it does not report the bottle.
class PerfectLandingZone : public Component {
public:
    bool Used = false;

private:
    void OnCreate() override;
    void OnEnable() override { Used = false; }
};

// A crystal that pays a gem when touched. While the feature is dormant it starts out hidden and used.
class CristalCollectable : public BottleTrigger {
public:
    static void Describe(Fields<CristalCollectable>& fields);
    void Construct(PerfectLandingCoordinator& coordinator, RunContext& run);

    bool Used = false;

private:
    void OnCreate() override { UseUp(); }
    void OnFirstFrame() override;
    void OnBottleEnter() override;
    void UseUp();

    Ref<SceneObject> cristalVisual;

    PerfectLandingCoordinator* _coordinator = nullptr;
    RunContext* _run = nullptr;
};

}  // namespace game
