/*
 * Computes the easing curves. Eased settles the ends and the plain curves itself and splits the
 * others into a family and a form, so that a family needs a formula for its In form only.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float OutBounce(float t) {
    const auto arc = [t](float centre, float floor) { return 7.5625f * (t - centre) * (t - centre) + floor; };
    // Each arc ends at 1 where the following one begins; between these the value dips to 0.75,
    // 0.9375 and 0.984375.
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

// The In form of a family; its other two are mirror images of it.
float EaseIn(Ease family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
        // Bounce is written in its Out form, so In is the mirrored one here.
        default: return 1 - OutBounce(1 - t);
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends come first because not every formula meets them: InExpo would give 2^-10 at 0.
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Smooth) return t * t * (3 - 2 * t);

    // Relies on the order In, Out, InOut in the enum. InOutQuad is 8: (8 - 3) % 3 is form 2, and 8
    // - 2 is InQuad.
    const int form = (static_cast<int>(ease) - static_cast<int>(Ease::InSine)) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(family, t);
    if (form == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}  // namespace engine
