/*
 * Builds the tweens that move, fade, tint or fill widgets, and ties names used by animation to the
 * same kinds of value. Each public function only picks a getter and a setter; TweenProperty does
 * the work for them all. It reads the start value, blends it toward the target and writes each
 * result back through the setter.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/animation/animated_property.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/world_graphics.h"

namespace engine {
namespace {

const Animatable<RectTransform> position("anchoredPosition", &RectTransform::AnchoredPosition,
                                         &RectTransform::SetAnchoredPosition);
// No function below tweens the size, so it is offered here by name only.
const Animatable<RectTransform> size("size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
// A canvas group comes first: where an object has both, "alpha" fades all that is below it.
const Animatable<CanvasGroup> groupAlpha("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
const Animatable<Graphic> graphicAlpha("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
const Animatable<WorldGraphic> worldAlpha("alpha", &WorldGraphic::Alpha, &WorldGraphic::SetAlpha);
const Animatable<Graphic> graphicColor("color", &Graphic::GetColor, &Graphic::SetColor);
const Animatable<WorldGraphic> worldColor("color", &WorldGraphic::GetColor, &WorldGraphic::SetColor);
const Animatable<Image> fillAmount("fillAmount", &Image::FillAmount, &Image::SetFillAmount);

// Get and Set may be member pointers or lambdas, because both are called through std::invoke.
// Value is deduced from the target alone, and the start value is converted to it.
template <class Holder, class Value, class Get, class Set>
Tween TweenProperty(const Tracked* owner, Ref<Holder> holder, Get get, Set set, Value to, float seconds) {
    // The start value is read inside this closure, so a tween sets out from what the holder has
    // when the closure is called.
    const auto begin = [=]() -> Setter<float> {
        const Value from = std::invoke(get, *holder);
        // Everything is captured by value, since this setter outlives the closure that made it.
        // From 0.2 to 1, a progress of 0.5 writes 0.6.
        return [=](float progress) { std::invoke(set, *holder, Lerp(from, to, progress)); };
    };
    return TweenProgress(owner, seconds, begin).SetTarget(holder);
}

}  // namespace

Tween TweenAnchoredPosition(const Tracked* owner, Ref<RectTransform> rect, Vec2 to, float seconds) {
    return TweenProperty(owner, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                         seconds);
}

Tween TweenAnchoredPosition(const Tracked* owner, Ref<RectTransform> rect, EAxis axis, float to, float seconds) {
    const bool isX = axis == EAxis::X;
    // The same flag picks the component read here and the setter below, so the start value and the
    // writes concern one axis.
    const auto get = [isX](const RectTransform& each) { return each.AnchoredPosition()[isX ? 0 : 1]; };
    return TweenProperty(owner, rect, get, isX ? &RectTransform::SetAnchoredX : &RectTransform::SetAnchoredY, to,
                         seconds);
}

Tween TweenAlpha(const Tracked* owner, Ref<CanvasGroup> group, float to, float seconds) {
    return TweenProperty(owner, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenAlpha(const Tracked* owner, Ref<Graphic> graphic, float to, float seconds) {
    return TweenProperty(owner, graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenAlpha(const Tracked* owner, Ref<WorldGraphic> graphic, float to, float seconds) {
    return TweenProperty(owner, graphic, &WorldGraphic::Alpha, &WorldGraphic::SetAlpha, to, seconds);
}

Tween TweenColor(const Tracked* owner, Ref<Graphic> graphic, Color to, float seconds) {
    return TweenProperty(owner, graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFillAmount(const Tracked* owner, Ref<Image> image, float to, float seconds) {
    return TweenProperty(owner, image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

}  // namespace engine
