/*
 * Shows a label with an optional icon that rises, fades and briefly swells, and then destroys its
 * own object. OnCreate finds the parts and records the scale at rest; Play must come after it,
 * fills in the content and starts Animate. Each frame of Animate sets position, opacity and scale
 * afresh from the elapsed time.
 */
#include "game/play/perfect_landing/perfect_landing_popup_text.h"

#include <numbers>

#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace game {

static const Registered<PerfectLandingPopupText> registered;

void PerfectLandingPopupText::Describe(Fields<PerfectLandingPopupText>& fields) {
    using Popup = PerfectLandingPopupText;
    fields.Add("text", &Popup::text)
        .Add("icon", &Popup::icon)
        .Add("animationRoot", &Popup::animationRoot)
        .Add("startYOffset", &Popup::startYOffset)
        .Add("defaultDuration", &Popup::defaultDuration)
        .Add("defaultRiseHeight", &Popup::defaultRiseHeight)
        .Add("popScaleMultiplier", &Popup::popScaleMultiplier)
        .Add("popDuration", &Popup::popDuration)
        .Add("popCurve", &Popup::popCurve);
}

void PerfectLandingPopupText::OnCreate() {
    // Parts assigned in the data win; the search only fills gaps. The icon may still be missing
    // and is checked before each use, but the text is required.
    if (!text) text = Object().FindInChildren<WorldText>();
    if (!icon) icon = Object().FindInChildren<SpriteRenderer>();
    if (!animationRoot) animationRoot = Object();
    // Each frame multiplies this stored scale, so the pop does not build up from one frame to the
    // next.
    _baseScale = animationRoot->LocalScale();
}

void PerfectLandingPopupText::Play(const std::string& label, const Sprite& sprite, float duration, float riseHeight) {
    text->SetText(label);
    if (icon) {
        icon->SetSprite(sprite);
        // An empty sprite hides the icon, which leaves a popup with text alone.
        icon->SetEnabled(static_cast<bool>(sprite));
    }
    // A second Play replaces the running animation; otherwise two would set the same object and
    // the first to end would destroy it.
    _animation.Stop();
    // Zero or less selects the default for either value. The floor of 0.01 seconds gives at least
    // one animated frame even if the default duration is zero.
    _animation = Start(Animate(std::max(duration > 0 ? duration : defaultDuration, 0.01f),
                               riseHeight > 0 ? riseHeight : defaultRiseHeight));
}

Task PerfectLandingPopupText::Animate(float duration, float riseHeight) {
    const Vec3 start = Object().Position() + Vec3(0, startYOffset, 0);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        const float progress = elapsed / duration;
        Object().SetPosition(start + Vec3(0, progress * riseHeight, 0));
        SetOpacity(1 - progress);
        animationRoot->SetLocalScale(_baseScale * PopScale(elapsed));
        co_await NextFrame();
    }
    Object().Destroy();
}

float PerfectLandingPopupText::PopScale(float elapsed) const {
    // Returning early at the end of the pop also covers a popDuration of zero, which would
    // otherwise be divided by below.
    if (elapsed >= popDuration || popScaleMultiplier <= 1) return 1;
    const float progress = elapsed / popDuration;
    // Without a curve, half a sine wave goes up and back: with a multiplier of 1.2 the scale is 1
    // at the start, 1.2 halfway and 1 again at the end.
    const float pop = popCurve.IsEmpty() ? std::sin(progress * std::numbers::pi_v<float>) : popCurve.Evaluate(progress);
    return Lerp(1.0f, popScaleMultiplier, pop);
}

void PerfectLandingPopupText::SetOpacity(float opacity) {
    text->SetAlpha(opacity);
    if (icon) icon->SetAlpha(opacity);
}

}  // namespace game
