#pragma once

namespace engine {

// The standard easing curves, three to a family. Smooth starts and ends with a flat tangent.
// clang-format off
enum class Ease {
    Linear, Smooth, Step,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 up to t = 0 and exactly 1 from t = 1 on; Back and Elastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace engine
