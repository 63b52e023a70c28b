#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A point of a path, and how far along each of its two edges the corner there is rounded off.
struct PathPoint {
    Vec3 position{0};
    float round = 0;
};

// A point of a flat outline with the direction that is outward there. A crease is two of them in one place.
struct OutlinePoint {
    Vec2 position{0};
    Vec2 normal{0};
    Vec2 miter{0};  // moving every point by -miter * d moves every edge inward by d
};

// Replaces each rounded corner by a short curve, and drops repeated points.
std::vector<Vec3> RoundCorners(std::span<const PathPoint> path, bool closed);

// Positive when the outline runs anticlockwise.
float SignedArea(std::span<const Vec2> outline);

// For an anticlockwise outline: gentle corners shade smoothly, sharp ones keep a crease. A closed outline's first
// point is repeated at the end.
std::vector<OutlinePoint> WithNormals(std::span<const Vec2> outline, bool closed);

// Fills an anticlockwise outline, convex or not. Empty when the outline crosses itself so that it cannot be filled.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> outline);

}  // namespace engine
