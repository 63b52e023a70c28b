#pragma once

#include <span>

#include "engine/render/geometry.h"
#include "engine/render/outline.h"

// The shapes that models are made of: white, centred on the origin and upright along y. A shape that cannot be made
// from its arguments throws std::invalid_argument.
namespace engine::shapes {

// How a profile is turned about the y axis.
struct Sweep {
    int sides = 0;      // for a whole turn; 0 chooses by radius
    float arc = 360;    // degrees, from +x through +z
    bool open = false;  // no lids; shows from inside too
};

Geometry Box(Vec3 size, float bevel);
// One-sided, in the xy plane, facing the camera (-z).
Geometry Quad(Vec2 size);
Geometry Cylinder(float bottomRadius, float topRadius, float height, float bevel, Sweep sweep);
// `height` includes both round ends; twice the radius makes a sphere.
Geometry Capsule(float radius, float height, Sweep sweep);
// Lies flat.
Geometry Torus(float radius, float thickness, Sweep sweep);
// The profile's x is the radius. It keeps its own heights.
Geometry Lathe(std::span<const PathPoint> profile, Sweep sweep);
// The outline keeps its own x and y; the depth is centred on z = 0.
Geometry Extrusion(std::span<const PathPoint> outline, float depth, float bevel);
// Follows the path where it lies, with round ends.
Geometry Tube(std::span<const PathPoint> path, float startRadius, float endRadius, int sides, bool closed);

}  // namespace engine::shapes
