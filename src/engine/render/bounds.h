#pragma once

#include <limits>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box; empty until it takes in a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    void Add(Vec3 point) { Add(Bounds{point, point}); }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    Bounds Intersection(const Bounds& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Bounds& other) const { return !Intersection(other).IsEmpty(); }

    // The box round this one after an affine transform.
    Bounds Transformed(const Mat4& matrix) const;
    // The part of clip space (-1..1 on each axis) that this box can cover; empty when it is out of sight.
    Bounds Projected(const Mat4& viewProjection) const;

    bool operator==(const Bounds&) const = default;
};

// All that a camera sees, after its projection.
inline const Bounds kClipSpace{Vec3(-1), Vec3(1)};

}  // namespace engine
