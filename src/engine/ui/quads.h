#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// `uv.min` is the texture's point for the top-left corner.
inline void AppendQuad(std::vector<FlatVertex>& vertices, const Rect& rect, const Rect& uv, Color color) {
    vertices.insert(vertices.end(), {{{rect.min.x, rect.min.y, 0}, {uv.min.x, uv.max.y}, color},
                                     {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.min.y}, color},
                                     {{rect.max.x, rect.max.y, 0}, {uv.max.x, uv.min.y}, color},
                                     {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.max.y}, color}});
}

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

}  // namespace engine
