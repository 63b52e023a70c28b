#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

// The colour at `ratio` (0 to 1) of evenly spread colours; white when there are none.
inline Color ColorAlong(std::span<const Color> colors, float ratio) {
    if (colors.empty()) return kWhite;
    const float place = Clamp01(ratio) * static_cast<float>(colors.size() - 1);
    const auto before = static_cast<size_t>(place);
    return Lerp(colors[before], colors[std::min(before + 1, colors.size() - 1)], place - std::floor(place));
}

}  // namespace engine
