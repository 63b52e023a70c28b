#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scope.h"
#include "game/data/prelude.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace game {

// A circle that grows from a touch and fades, on real time.
class RippleVfx : public Component {
public:
    static void Describe(Fields<RippleVfx>& fields);

    // `position` is from the middle of the ripple's rectangle.
    void Play(Vec2 position, float diameter);
    void ResetState();

    Event<> OnAnimationComplete;  // once for each Play, also when it is hidden on the way

private:
    void OnFrame() override;
    void OnDisable() override { Complete(); }
    void ShowProgress(float progress);
    void Complete();

    Ref<RectTransform> circleRectTransform;
    Ref<CanvasGroup> canvasGroup;

    double _startTime = 0;
    bool _isPlaying = false;
};

class IRippleVfxService {
public:
    virtual ~IRippleVfxService() = default;
    // `localPoint` is from the target's pivot.
    virtual void SpawnRipple(RectTransform& target, Vec2 localPoint) = 0;
};

// Plays a pooled ripple on every usable control that a touch begins on.
class RippleVfxService : public Owner, public IRippleVfxService, public ITickable {
public:
    void Tick() override;
    void SpawnRipple(RectTransform& target, Vec2 localPoint) override;

private:
    void SpawnAt(Vec2 screenPoint);
    RippleVfx& TakeRipple();
    void ReturnToPool(RippleVfx& ripple);

    std::vector<Ref<RippleVfx>> _pool;
    std::vector<Ref<RippleVfx>> _pendingPoolReturns;  // not moved from inside their own callbacks
    Ref<SceneObject> _poolRoot;
};

}  // namespace game
