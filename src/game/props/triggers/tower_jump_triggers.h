#pragma once

#include "game/play/bottle/bottle_trigger.h"
#include "game/play/play_ui.h"

namespace game {

class RunContext;

// One of a tower's three stars.
class TowerJumpStar : public BottleTrigger {
public:
    static void Describe(Fields<TowerJumpStar>& fields);
    void Construct(RunContext& run, IPlayUI& ui);

    bool IsCollected() const { return _triggered; }

private:
    void OnBottleEnter() override;

    Ref<SceneObject> root;  // what is seen of it
    Ref<SceneObject> vfx;
    std::string sound;

    RunContext* _run = nullptr;
    IPlayUI* _ui = nullptr;
    bool _triggered = false;
};

// While the tower-jump tutorial runs, shows one of its steps and holds the bottle until the next tap.
class TowerJumpTutorialTrigger : public BottleTrigger {
public:
    static void Describe(Fields<TowerJumpTutorialTrigger>& fields);
    void Construct(RunContext& run, IPlayUI& ui);

private:
    void OnBottleEnter() override;

    TowerJumpTutorialType tutorialType = TowerJumpTutorialType::LeftSide;
    Ref<SceneObject> coinTransform;

    RunContext* _run = nullptr;
    IPlayUI* _ui = nullptr;
    bool _triggered = false;
};

// One side of a tower on a wide screen: the bottle goes in here and comes out at the other.
class TowerJumpWalls : public BottleTrigger {
public:
    static void Describe(Fields<TowerJumpWalls>& fields);

private:
    void OnBottleEnter() override;

    Ref<SceneObject> teleportTr;  // where a bottle from the other wall arrives
    Ref<TowerJumpWalls> otherWall;
};

// Copies a platform one screen to the left and one to the right, so that it seems to wrap as the bottle does.
class TowerJumpMovingPlatform : public Component {
public:
    static void Describe(Fields<TowerJumpMovingPlatform>& fields);

    void CreateLeftPlatform();
    void CreateRightPlatform();

private:
    void OnFirstFrame() override;
    void CreateSubPlatform(float offset);

    Ref<SceneObject> fakePlatform;
};

}  // namespace game
