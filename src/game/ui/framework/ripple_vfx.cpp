/*
 * Finds the control under a new touch and plays a growing, fading circle on it. Each Tick first
 * takes finished ripples back into the pool and then handles a press: SpawnAt picks the target,
 * and SpawnRipple moves a ripple under it and calls Play. OnFrame advances the animation until
 * Complete raises OnAnimationComplete, whose handler only queues the ripple for the next Tick.
 */
#include "game/ui/framework/ripple_vfx.h"

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace game {
namespace {

const Registered<RippleVfx> registered;

constexpr float Duration = 0.32f;  // seconds
constexpr float StartScale = 0.05f;
constexpr float EndScale = 1.8f;
constexpr float StartOpacity = 0.6f;
constexpr float RippleDiameter = 180;  // canvas units
constexpr const char* RippleVfxResourcePath = "ui/kit/ripple";
constexpr const char* PoolRootName = "[RippleVfxPool]";

float EaseOutQuad(float x) {
    return 1 - (1 - x) * (1 - x);
}

float EaseOutCubic(float x) {
    return 1 - (1 - x) * (1 - x) * (1 - x);
}

bool HasArea(const RectTransform& rect) {
    return rect.Size().x > 1 && rect.Size().y > 1;
}

// Null when the touch means nothing to a control.
RectTransform* RippleTarget(SceneObject& hit) {
    const Selectable* const control = hit.FindInParents<Selectable>();
    if (!control || !control->Object().IsActive() || !control->IsInteractable()) return nullptr;
    // The control's own graphic is preferred. If it is missing, or no more than one unit wide or
    // high, the object that was hit serves, and last the control itself.
    if (const Ref<Image> graphic = control->TargetGraphic(); graphic && HasArea(graphic->Transform()))
        return &graphic->Transform();
    return HasArea(RectTransform::Of(hit)) ? &RectTransform::Of(hit) : &control->Transform();
}

}  // namespace

void RippleVfx::Describe(Fields<RippleVfx>& fields) {
    fields.Add("circleRectTransform", &RippleVfx::circleRectTransform).Add("canvasGroup", &RippleVfx::canvasGroup);
}

void RippleVfx::Play(Vec2 position, float diameter) {
    _startTime = Time::RealNow();
    _isPlaying = true;
    circleRectTransform->SetAnchoredPosition(position);
    circleRectTransform->SetSize(Vec2(diameter));
    ShowProgress(0);
}

void RippleVfx::ResetState() {
    _isPlaying = false;
    circleRectTransform->Object().SetLocalScale(Vec3(1));
    canvasGroup->SetAlpha(0);
}

void RippleVfx::OnFrame() {
    if (!_isPlaying) return;
    const float progress = Clamp01(static_cast<float>(Time::RealNow() - _startTime) / Duration);
    ShowProgress(progress);
    if (progress == 1) Complete();
}

// Halfway, at 0.16 s, the scale is 0.05 + 1.75 * 0.875, about 1.58, and the opacity 0.6 * 0.25 =
// 0.15.
void RippleVfx::ShowProgress(float progress) {
    circleRectTransform->Object().SetLocalScale(Vec3(Lerp(StartScale, EndScale, EaseOutCubic(progress))));
    canvasGroup->SetAlpha(StartOpacity * (1 - EaseOutQuad(progress)));
}

void RippleVfx::Complete() {
    // OnFrame and OnDisable both lead here, and the exchange lets only the first through.
    // ReturnToPool resets the flag before it deactivates the ripple, so that raises nothing.
    if (!std::exchange(_isPlaying, false)) return;
    canvasGroup->SetAlpha(0);
    OnAnimationComplete.Raise();
}

void RippleVfxService::Tick() {
    for (const Ref<RippleVfx>& ripple : std::exchange(_pendingPoolReturns, {}))
        if (ripple) ReturnToPool(*ripple);
    if (Input::WasPointerPressed()) SpawnAt(Input::PointerPosition());
}

void RippleVfxService::SpawnAt(Vec2 screenPoint) {
    for (const Ref<SceneObject>& hit : RaycastUi(screenPoint)) {
        RectTransform* const target = RippleTarget(*hit);
        if (!target) continue;
        if (const std::optional<Vec2> localPoint = target->ScreenToLocal(screenPoint))
            SpawnRipple(*target, *localPoint);
        // The first hit with a usable control ends the search, even when the point could not be
        // converted.
        return;
    }
}

void RippleVfxService::SpawnRipple(RectTransform& target, Vec2 localPoint) {
    RippleVfx& ripple = TakeRipple();
    ripple.Object().SetParent(&target.Object(), false);
    ripple.Object().SetLayer(target.Object().Layer());
    RectTransform::Of(ripple.Object()).Fill();
    ripple.Object().SetActive(true);
    // Turns an offset from the pivot into one from the middle: with a width of 200 and the pivot
    // at 0, a touch at 50 becomes 50 + 200 * (0 - 0.5) = -50.
    ripple.Play(localPoint + target.Size() * (target.Pivot() - 0.5f), RippleDiameter);
}

RippleVfx& RippleVfxService::TakeRipple() {
    if (!_pool.empty()) {
        RippleVfx& idle = *_pool.back();
        _pool.pop_back();
        return idle;
    }
    RippleVfx& ripple = Instantiate<RippleVfx>(Template(RippleVfxResourcePath));
    // Subscribed once, when the ripple is made; the subscription stays through every later use
    // from the pool.
    ripple.OnAnimationComplete.Subscribe(this, [this, done = Ref(ripple)] { _pendingPoolReturns.push_back(done); });
    return ripple;
}

void RippleVfxService::ReturnToPool(RippleVfx& ripple) {
    if (!_poolRoot) _poolRoot = SceneObject::Create(PoolRootName);
    ripple.ResetState();
    ripple.Object().SetActive(false);
    ripple.Object().SetParent(_poolRoot.Get(), false);
    _pool.emplace_back(ripple);
}

}  // namespace game
