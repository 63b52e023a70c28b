/*
 * Turns paths with rounded corners into plain points, and flat outlines into normals and triangles
 * that meshes are built from. RoundCorners belongs first: WithNormals normalizes each edge, so
 * neighbouring points must lie apart. SignedArea tells which way an outline runs. WithNormals and
 * Triangulate take anticlockwise as given, so a clockwise outline has to be reversed before
 * either.
 */
#include "engine/render/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

constexpr float kSamePoint = 1e-5f;     // metres
constexpr float kSmoothCosine = 0.64f;  // corners gentler than 50 degrees shade smoothly
constexpr float kSmallCurve = 0.035f;   // metres; below this a plain chamfer looks as round as a curve
constexpr float kLargeCurve = 0.2f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void AddDistinct(std::vector<Vec3>& points, Vec3 point) {
    if (points.empty() || glm::distance(points.back(), point) > kSamePoint) points.push_back(point);
}

// Two rounded corners share their edge; one alone may use nearly all of it.
Vec3 CurveEnd(const PathPoint& corner, const PathPoint& neighbour) {
    const float length = glm::distance(corner.position, neighbour.position);
    if (length < kSamePoint) return corner.position;
    const float share = neighbour.round > 0 ? 0.5f : 0.95f;
    // A rounding of 0.4 on an edge of 0.6 asks for 0.67 of it. If the neighbour is rounded too,
    // the cap of 0.5 ends the curve 0.3 along, so the two curves can meet but not overlap.
    return glm::mix(corner.position, neighbour.position, std::min(corner.round / length, share));
}

void AddCurve(std::vector<Vec3>& points, Vec3 from, Vec3 corner, Vec3 to) {
    const float size = std::max(glm::distance(from, corner), glm::distance(corner, to));
    const int steps = size < kSmallCurve ? 1 : size < kLargeCurve ? 3 : 5;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        // Mixing twice gives a quadratic curve from `from` to `to`, pulled towards the corner.
        // With a single step only its two ends remain, which is the chamfer.
        AddDistinct(points, glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
}

// As long as the edge, so that in a sum a long face outweighs its bevel and stays flat.
Vec2 Outward(Vec2 from, Vec2 to) {
    return {to.y - from.y, from.x - to.x};
}

void AddCorner(std::vector<OutlinePoint>& points, Vec2 position, Vec2 before, Vec2 after) {
    const Vec2 a = glm::normalize(before);
    const Vec2 b = glm::normalize(after);
    // At a right angle the dot product is 0 and the miter is 1.41 long. The floor of 0.25 keeps it
    // below 2.83 where the outline almost turns back and the divisor nears 0.
    const Vec2 miter = (a + b) / std::max(1 + glm::dot(a, b), 0.25f);
    if (glm::dot(a, b) > kSmoothCosine) {
        points.push_back({position, glm::normalize(before + after), miter});
    } else {
        points.push_back({position, a, miter});
        points.push_back({position, b, miter});
    }
}

bool IsEar(std::span<const Vec2> outline, std::span<const uint32_t> left, std::array<uint32_t, 3> ear) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // Straight corners pass, so points along a side are used up in flat triangles.
    if (Cross(b - a, c - b) < -1e-9f) return false;
    return std::ranges::none_of(left, [&](uint32_t index) {
        const Vec2 p = outline[index];
        if (p == a || p == b || p == c) return false;
        // A point on the new edge from c to a blocks the ear; one on the other two sides does not.
        return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) >= 0;
    });
}

}  // namespace

std::vector<Vec3> RoundCorners(std::span<const PathPoint> path, bool closed) {
    std::vector<Vec3> points;
    const size_t count = path.size();
    for (size_t i = 0; i < count; ++i) {
        const PathPoint& point = path[i];
        if (point.round <= 0 || (!closed && (i == 0 || i + 1 == count))) {
            AddDistinct(points, point.position);
        } else {
            AddCurve(points, CurveEnd(point, path[(i + count - 1) % count]), point.position,
                     CurveEnd(point, path[(i + 1) % count]));
        }
    }
    // In a closed square of side 1 with every round at 0.5, the curves meet in the middle of the
    // sides, and the last one ends where the first began.
    if (closed && points.size() > 1 && glm::distance(points.front(), points.back()) <= kSamePoint) points.pop_back();
    return points;
}

float SignedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return twice / 2;
}

std::vector<OutlinePoint> WithNormals(std::span<const Vec2> outline, bool closed) {
    std::vector<OutlinePoint> points;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = Outward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = Outward(outline[i], outline[(i + 1) % count]);
        // An end of an open outline has one edge, passed twice here, so it yields a single point
        // with that edge's normal.
        AddCorner(points, outline[i], closed || i > 0 ? before : after, closed || i + 1 < count ? after : before);
    }
    if (closed) points.push_back(points.front());
    return points;
}

std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec2> outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<uint32_t, 3>> triangles;
    for (size_t i = 0; left.size() > 2;) {
        // A whole pass without an ear means nothing more can be cut. Otherwise n points give n - 2
        // triangles: a square gives {3, 0, 1}, then {3, 1, 2}.
        if (i == left.size()) return {};
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        if (IsEar(outline, left, ear)) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

}  // namespace engine
