#pragma once

#include "engine/animation/tweens.h"

// Ready-made tweens for widgets. Animation assets know the same values as "anchoredPosition", "size", "alpha", "color"
// and "fillAmount".
namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class WorldGraphic;

Tween TweenAnchoredPosition(const Tracked* owner, Ref<RectTransform> rect, Vec2 to, float seconds);
Tween TweenAnchoredPosition(const Tracked* owner, Ref<RectTransform> rect, EAxis axis, float to, float seconds);
Tween TweenAlpha(const Tracked* owner, Ref<CanvasGroup> group, float to, float seconds);
Tween TweenAlpha(const Tracked* owner, Ref<Graphic> graphic, float to, float seconds);
Tween TweenAlpha(const Tracked* owner, Ref<WorldGraphic> graphic, float to, float seconds);
Tween TweenColor(const Tracked* owner, Ref<Graphic> graphic, Color to, float seconds);
Tween TweenFillAmount(const Tracked* owner, Ref<Image> image, float to, float seconds);

}  // namespace engine
