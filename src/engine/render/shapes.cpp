/*
 * Builds the meshes of simple solids as rows of vertices that Stitch joins into a skin, with lids
 * added where the skin leaves a hole. Round shapes go through Revolve, which turns a profile of
 * radius and height about the y axis; Cylinder reaches it by way of Lathe, while Capsule and Torus
 * supply their own normals. Extrusion stacks copies of an outline along z, and Tube strings rings
 * along a path. Every row of one skin must hold the same number of vertices, so creases and seams
 * are repeated in each row. Bad arguments are turned away by Require.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine::shapes {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kTurn = 4 * kQuarterTurn;

void Require(bool condition, const char* problem) {
    if (!condition) throw std::invalid_argument(problem);
}

float Ratio(size_t step, size_t steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Quarter turns come out exact, so that poles and seams close.
Vec2 OnCircle(float radians) {
    const Vec2 point(std::cos(radians), std::sin(radians));
    // In floats the cosine of a quarter turn is about -4e-8, not 0. Snapping to steps of 1/65536
    // makes it 0, and makes a full turn equal to its start, at the cost of a length that can be
    // off by about 1e-5.
    return glm::round(point * 65536.0f) / 65536.0f;
}

// Enough that the outline strays about a pixel from the circle at playing distance.
size_t SidesFor(float radius, int asked) {
    // Fewer than three sides would enclose nothing, so a request for 1 or 2 becomes 3.
    if (asked > 0) return static_cast<size_t>(std::max(asked, 3));
    return radius < 0.03f ? 6 : radius < 0.07f ? 8 : radius < 0.13f ? 12 : radius < 0.3f ? 16 : radius < 0.8f ? 20 : 28;
}

std::vector<Vec2> Flattened(std::span<const PathPoint> path, bool closed) {
    const std::vector<Vec3> points = RoundCorners(path, closed);
    return {points.begin(), points.end()};
}

// Lays the texture over the shape as it is seen from the front.
void MapFromFront(Geometry& geometry) {
    // The extent must be final, so this runs after the last vertex is added. In a shape 2 wide and
    // centred, x = -1 gets u = 0 and x = 1 gets u = 1; v is 0 at the top.
    const Bounds bounds = geometry.Extent();
    for (MeshVertex& vertex : geometry.vertices) {
        vertex.uv = Vec2(vertex.position.x - bounds.min.x, bounds.max.y - vertex.position.y) / Vec2(bounds.Size());
    }
}

// Goes once round a box at one latitude of its bevel, and back to the start.
void AddBoxRing(Geometry& box, Vec3 core, float bevel, size_t steps, Vec2 latitude, float level) {
    constexpr Vec2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    const uint32_t first = box.VertexCount();
    for (size_t corner = 0; corner < 4; ++corner) {
        const Vec3 center = core * Vec3(kCorners[corner].x, level, kCorners[corner].y);
        for (size_t step = 0; step <= steps; ++step) {
            // Each corner covers a quarter turn and ends at the angle where the next begins, so
            // the flat side between them has one normal at both ends. With 3 steps, step 1 of
            // corner 2 lies at 7/3 quarter turns, or 210 degrees.
            const Vec2 around = OnCircle(Ratio(corner * steps + step, steps) * kQuarterTurn) * latitude.x;
            const Vec3 normal(around.x, latitude.y * level, around.y);
            box.vertices.push_back({center + normal * bevel, normal});
        }
    }
    // Repeating the first vertex lets the stitched skin close; it makes the row 4 * (steps + 1) +
    // 1 long.
    box.vertices.push_back(box.vertices[first]);
}

Geometry BevelledBox(Vec3 size, float bevel) {
    const size_t steps = bevel < 0.05f ? 1 : bevel < 0.16f ? 2 : 3;
    // The bevel is a rounding about the corners of this smaller core. Box limits the bevel to half
    // the thinnest side, so no part of the core is negative.
    const Vec3 core = size / 2.0f - bevel;
    Geometry box;
    // Rings run from the bottom up: the first has latitude (0, 1), so its normals point straight
    // down and it borders the lower lid. The second loop begins at the foot of the upper bevel,
    // and the gap between the loops becomes the upright sides.
    for (size_t step = 0; step <= steps; ++step)
        AddBoxRing(box, core, bevel, steps, OnCircle(Ratio(steps - step, steps) * kQuarterTurn), -1);
    for (size_t step = 0; step <= steps; ++step)
        AddBoxRing(box, core, bevel, steps, OnCircle(Ratio(step, steps) * kQuarterTurn), 1);
    const auto corner = static_cast<uint32_t>(steps + 1);
    const uint32_t columns = 4 * corner + 1;
    box.Stitch(0, columns);
    // In the first and last ring the steps + 1 vertices of a corner fall on one point, so one of
    // each group is enough. With 1 step a ring has 9 vertices and the lid uses 0, 2, 4 and 6 of
    // it.
    for (const uint32_t lid : {0u, box.VertexCount() - columns}) {
        box.AddTriangle(lid, lid + corner, lid + 2 * corner);
        box.AddTriangle(lid, lid + 2 * corner, lid + 3 * corner);
    }
    return box;
}

void AddFace(Geometry& geometry, Vec3 center, Vec3 normal, Vec3 u, Vec3 v) {
    const uint32_t first = geometry.VertexCount();
    // Two rows of two, as Stitch expects. Faces share no vertices, so each keeps its own flat
    // normal and edges stay sharp.
    for (const Vec3 offset : {-u - v, u - v, v - u, u + v}) geometry.vertices.push_back({center + offset, normal});
    geometry.Stitch(first, 2);
}

Geometry SharpBox(Vec3 size) {
    Geometry box;
    const Mat4 axes(1);
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 normal(axes[axis]);
        // The columns of the identity matrix are the axes. Scaling one by size leaves only that
        // side's length, so u and v are half the face's sides.
        const Vec3 u = Vec3(axes[(axis + 1) % 3]) * size / 2.0f;
        const Vec3 v = Vec3(axes[(axis + 2) % 3]) * size / 2.0f;
        for (const float side : {-1.0f, 1.0f}) AddFace(box, side * normal * size / 2.0f, side * normal, u, v);
    }
    return box;
}

// Fills an outline; `place` takes its points to the plane of the lid.
template <typename Place>
void AddLid(Geometry& geometry, std::span<const Vec2> outline, Vec3 normal, Place place) {
    const auto triangles = Triangulate(outline);
    Require(!triangles.empty(), "the outline crosses itself");
    const uint32_t first = geometry.VertexCount();
    for (const Vec2 point : outline) geometry.vertices.push_back({place(point), normal});
    // Triangulate counts from the start of the outline, so its indices are shifted past the
    // vertices already there.
    for (const auto& [a, b, c] : triangles) geometry.AddTriangle(first + a, first + b, first + c);
}

std::vector<Vec2> Inset(std::span<const OutlinePoint> outline, float distance) {
    std::vector<Vec2> points;
    for (const OutlinePoint& point : outline) points.push_back(point.position - point.miter * distance);
    // The two points of a crease share position and miter and so land on exactly the same spot; a
    // lid needs only one of them. The repeated first point of a closed outline goes next, for the
    // same reason.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.front() == points.back()) points.pop_back();
    return points;
}

Vec3 Turned(Vec2 point, Vec2 direction) {
    return {point.x * direction.x, point.y, point.x * direction.y};
}

// Closes the two cuts of a part turn.
void AddCutFaces(Geometry& geometry, std::span<const OutlinePoint> profile, float radians) {
    const std::vector<Vec2> outline = Inset(profile, 0);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 direction = OnCircle(side < 0 ? 0 : radians);
        // The solid runs from +x towards +z, so the cut at angle 0 faces -z. The other cut faces
        // onward in the direction of the turn.
        AddLid(geometry, outline, side * Vec3(-direction.y, 0, direction.x),
               [&](Vec2 point) { return Turned(point, direction); });
    }
}

Geometry Revolve(std::span<const OutlinePoint> profile, Sweep sweep) {
    Require(sweep.arc > 0 && sweep.arc <= 360, "an arc is more than 0 and at most 360 degrees");
    Bounds bounds;
    for (const OutlinePoint& point : profile) bounds.Add(Vec3(point.position, 0));
    const float part = sweep.arc / 360;
    // Sides are counted for a whole turn and rounded up for a part: 100 degrees of 16 sides is
    // 4.4, which becomes 5.
    const auto sides = static_cast<size_t>(std::ceil(part * static_cast<float>(SidesFor(bounds.max.x, sweep.sides))));
    Geometry geometry;
    for (const OutlinePoint& point : profile) {
        // The floor keeps a profile without height, such as a flat disc, from dividing by 0.
        const float v = (bounds.max.y - point.position.y) / std::max(bounds.Size().y, 1e-6f);
        // One column more than there are sides: in a whole turn the last lies on the first but has
        // u = 1, so the texture does not run backwards across the seam.
        for (size_t side = 0; side <= sides; ++side) {
            const Vec2 direction = OnCircle(Ratio(side, sides) * part * kTurn);
            geometry.vertices.push_back(
                {Turned(point.position, direction), Turned(point.normal, direction), {Ratio(side, sides), v}});
        }
    }
    geometry.Stitch(0, static_cast<uint32_t>(sides + 1));
    if (sweep.open) geometry.AddBackFaces();
    if (!sweep.open && part < 1) AddCutFaces(geometry, profile, part * kTurn);
    return geometry;
}

// Runs a profile's ends in to the axis.
std::vector<PathPoint> WithLids(std::span<const PathPoint> profile) {
    // The added points also turn the profile's own ends into inner corners, which RoundCorners may
    // round; the ends of an open path it leaves sharp. An end already on the axis just repeats,
    // and is dropped.
    std::vector<PathPoint> closed{{{0, profile.front().position.y, 0}}};
    closed.insert(closed.end(), profile.begin(), profile.end());
    closed.push_back({{0, profile.back().position.y, 0}});
    return closed;
}

// A cross-section of a tube. Its normals lean along the tube by `lean` radians, which rounds the ends.
struct TubeRing {
    Vec3 center, along, across;
    float radius, v;

    void AddTo(Geometry& tube, size_t sides, float lean) const {
        // At lean 0 the ring is a full circle square to the tube. At minus a quarter turn the tilt
        // is (0, -1), and every vertex falls on one point a radius behind the centre.
        const Vec2 tilt = OnCircle(lean);
        for (size_t side = 0; side <= sides; ++side) {
            const Vec2 around = OnCircle(Ratio(side, sides) * kTurn) * tilt.x;
            const Vec3 normal = across * around.x + glm::cross(along, across) * around.y + along * tilt.y;
            tube.vertices.push_back({center + normal * radius, normal, {Ratio(side, sides), v}});
        }
    }
};

Vec3 DirectionAt(std::span<const Vec3> path, size_t i, bool closed) {
    const size_t count = path.size();
    Vec3 sum(0);
    if (closed || i > 0) sum += glm::normalize(path[i] - path[(i + count - 1) % count]);
    if (closed || i + 1 < count) sum += glm::normalize(path[(i + 1) % count] - path[i]);
    // Opposite edges cancel to 0, which has no direction to normalize. A closed path of only two
    // points always ends here.
    Require(glm::length(sum) > 1e-3f, "the path doubles back on itself");
    return glm::normalize(sum);
}

// The direction square to `along` that is nearest to `previous`, so that the tube does not twist.
Vec3 Across(Vec3 along, Vec3 previous) {
    const Vec3 across = previous - along * glm::dot(along, previous);
    // Within about 6 degrees of `along` too little of `previous` is left to trust its direction,
    // so a fresh one is made from an axis that is not nearly parallel.
    if (glm::length(across) > 0.1f) return glm::normalize(across);
    return glm::normalize(glm::cross(along, std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
}

}  // namespace

Geometry Box(Vec3 size, float bevel) {
    const float thinnest = std::min({size.x, size.y, size.z});
    Require(thinnest > 0, "a box needs three sizes above 0");
    // A bevel of 0.3 on a box 0.2 thick becomes 0.1, which rounds the thin side completely.
    Geometry box = bevel > 0 ? BevelledBox(size, std::min(bevel, thinnest / 2)) : SharpBox(size);
    MapFromFront(box);
    return box;
}

Geometry Quad(Vec2 size) {
    Require(size.x > 0 && size.y > 0, "a quad needs two sizes above 0");
    Geometry quad;
    AddFace(quad, {0, 0, 0}, {0, 0, -1}, {size.x / 2, 0, 0}, {0, size.y / 2, 0});
    MapFromFront(quad);
    return quad;
}

Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, Sweep sweep) {
    Require(height > 0 && bottomRadius + topRadius > 0, "needs a radius and a height above 0");
    // Either radius may be 0, which gives a cone. The bevel shows only with lids, since without
    // them both points are ends of the path.
    const PathPoint profile[] = {{{bottomRadius, -height / 2, 0}, bevel}, {{topRadius, height / 2, 0}, bevel}};
    return Lathe(profile, sweep);
}

Geometry Capsule(float radius, float height, Sweep sweep) {
    Require(radius > 0 && height >= 2 * radius, "needs a radius above 0 and a height of at least twice that");
    // Steps for a quarter turn, rounded up: 16 sides give 4, and 6 give 2.
    const size_t steps = std::max<size_t>((SidesFor(radius, sweep.sides) + 3) / 4, 2);
    std::vector<OutlinePoint> profile;
    for (const float half : {-1.0f, 1.0f}) {
        for (size_t step = 0; step <= steps; ++step) {
            // The lower half runs from -90 to 0 degrees and the upper from 0 to 90, so the profile
            // climbs from pole to pole. The straight side is the gap between the halves.
            const Vec2 normal = OnCircle((Ratio(step, steps) + std::min(half, 0.0f)) * kQuarterTurn);
            profile.push_back({Vec2(0, half * (height / 2 - radius)) + normal * radius, normal});
        }
    }
    return Revolve(profile, sweep);
}

Geometry Torus(float radius, float thickness, Sweep sweep) {
    Require(thickness > 0 && radius >= thickness, "needs a ring radius and a smaller tube radius above 0");
    // The sweep's sides count round the ring only. The tube gets those of a somewhat smaller
    // radius: a thickness of 0.15 is looked up as 0.105 and gets 12.
    const size_t steps = SidesFor(thickness * 0.7f, 0);
    std::vector<OutlinePoint> profile;
    for (size_t step = 0; step <= steps; ++step) {
        const Vec2 normal = OnCircle(Ratio(step, steps) * kTurn);
        profile.push_back({Vec2(radius, 0) + normal * thickness, normal});
    }
    return Revolve(profile, sweep);
}

Geometry Lathe(std::span<const PathPoint> profile, Sweep sweep) {
    Require(profile.size() >= 2, "a lathe needs at least two points");
    Require(std::ranges::all_of(profile, [](const PathPoint& point) { return point.position.x >= 0; }),
            "a radius cannot be negative");
    const std::vector<Vec2> solid = Flattened(WithLids(profile), false);
    std::vector<Vec2> points = sweep.open ? Flattened(profile, false) : solid;
    Require(points.size() >= 2, "a lathe needs at least two different points");
    // The direction is judged with the lids on, because an open profile alone need not enclose an
    // area. A profile listed from the top down is reversed here, or its normals would point
    // inward.
    if (SignedArea(solid) < 0) std::ranges::reverse(points);
    return Revolve(WithNormals(points, false), sweep);
}

Geometry Extrusion(std::span<const PathPoint> outline, float depth, float bevel) {
    std::vector<Vec2> points = Flattened(outline, true);
    // This has to precede WithNormals, which cannot work on an outline without points.
    Require(depth > 0 && std::abs(SignedArea(points)) > 0, "an extrusion needs an outline with an area, and a depth");
    if (SignedArea(points) < 0) std::ranges::reverse(points);
    const std::vector<OutlinePoint> edge = WithNormals(points, true);
    bevel = std::clamp(bevel, 0.0f, depth / 2);

    Geometry geometry;
    const auto addRim = [&](float side) {
        for (const OutlinePoint& point : edge)
            geometry.vertices.push_back({{point.position - point.miter * bevel, side * depth / 2}, {0, 0, side}});
    };
    if (bevel > 0) addRim(-1);
    // With depth 1 and bevel 0.1 the rows lie at z = -0.5, -0.4, 0.4 and 0.5. The outer two are
    // the rims, drawn in by the bevel and carrying the lid's normal; without a bevel only the two
    // side rows remain.
    for (const float z : {bevel - depth / 2, depth / 2 - bevel})
        for (const OutlinePoint& point : edge) geometry.vertices.push_back({{point.position, z}, {point.normal, 0}});
    if (bevel > 0) addRim(1);
    geometry.Stitch(0, static_cast<uint32_t>(edge.size()));
    // Inset uses the same miters as the rims, so each lid meets its rim exactly.
    for (const float side : {-1.0f, 1.0f})
        AddLid(geometry, Inset(edge, bevel), {0, 0, side}, [&](Vec2 p) { return Vec3(p, side * depth / 2); });
    MapFromFront(geometry);
    return geometry;
}

Geometry Tube(std::span<const PathPoint> path, float startRadius, float endRadius, int sides, bool closed) {
    const std::vector<Vec3> points = RoundCorners(path, closed);
    Require(points.size() >= 2 && startRadius > 0 && endRadius >= 0, "a tube needs two different points and a radius");
    const size_t around = SidesFor(std::max(startRadius, endRadius), sides);
    // A closed path visits its first point again: 4 points make 5 rings, while an open path makes
    // 4 and two more at each end.
    const size_t last = closed ? points.size() : points.size() - 1;
    Geometry tube;
    TubeRing ring{{}, {}, {0, 0, 1}, 0, 0};
    for (size_t i = 0; i <= last; ++i) {
        const Vec3 along = DirectionAt(points, i % points.size(), closed);
        const float t = Ratio(i, last);
        ring = {points[i % points.size()], along, Across(along, ring.across), std::lerp(startRadius, endRadius, t), t};
        // Rows are stitched in the order they are added, so the cap starts at its pole, passes 45
        // degrees and only then reaches the first full ring.
        if (i == 0 && !closed)
            for (const float lean : {-1.0f, -0.5f}) ring.AddTo(tube, around, lean * kQuarterTurn);
        ring.AddTo(tube, around, 0);
    }
    if (!closed)
        for (const float lean : {0.5f, 1.0f}) ring.AddTo(tube, around, lean * kQuarterTurn);
    tube.Stitch(0, static_cast<uint32_t>(around + 1));
    return tube;
}

}  // namespace engine::shapes
