#pragma once

#include "engine/scene/component.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

class BottleControl;
class RunContext;
class WorldControl;

// Carries the cameras after the bottle: sideways, or in tower jump upward and never down.
class CameraFollow : public Component {
public:
    static void Describe(Fields<CameraFollow>& fields);
    static inline Ref<CameraFollow> Instance;

    void Construct(RunContext& run, WorldControl& world, BottleControl& bottle);

    // After the bottle was placed. They also choose the rule to follow by.
    void Align();
    void AlignForTowerJump();

    float TotalTraveled() const { return _totalTraveled; }  // by following; alignments do not count

    Vec3 cameraPosition{0};  // the anchor of a tower-jump level

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void AlignOn(float x);
    void FollowSideways();
    void FollowUpward();
    float FinishInViewHeight(float height) const;
    void MoveTo(Vec3 position);

    Ref<SceneObject> trackingObject;
    Vec3 offset{0};  // from the camera to the bottle
    bool offsetByAspect = false;
    Vec2 sourceAspect{9, 16};  // that the offset was made for
    // In tower jump, once the bottle stands within `finishReach` metres below the finish, the camera rises until the
    // line's sign, `finishSignTop` metres tall, is clear of the counters that take the top `countersBand` of the
    // screen.
    float finishReach = 5;       // metres: a double jump
    float finishSignTop = 1.4f;  // metres
    float countersBand = 0.16f;  // of the screen's height
    float finishRiseSpeed = 4;   // metres a second

    RunContext* _run = nullptr;
    Ref<WorldControl> _world;
    Ref<BottleControl> _bottle;
    GameMode _currentGameMode = GameMode::Normal;
    Vec3 _lastPosition{0};
    float _totalTraveled = 0;
};

}  // namespace game
