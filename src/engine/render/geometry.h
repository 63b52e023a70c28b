#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"

namespace engine {

// A corner of a lit triangle.
struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Vec4 color{1};
    float glow = 0;  // 0 is lit as usual, 1 shows the colour as it is, whatever the light
};

// Triangles under construction. Triangle (a, b, c) faces along cross(b - a, c - a).
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t VertexCount() const { return static_cast<uint32_t>(vertices.size()); }
    Bounds Extent() const;

    // Wound to face the way its corners' normals point; one without area is left out.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Joins the vertices from `first` on, taken as rows of `columns`, into a sheet.
    void Stitch(uint32_t first, uint32_t columns);
    void Append(const Geometry& other);
    // The parts one after the other, copied once: appended one by one, they are copied again whenever the whole
    // outgrows its memory.
    static Geometry Joined(const std::vector<const Geometry*>& parts);

    // A mirroring matrix keeps the outside outside.
    void Transform(const Mat4& matrix);
    // Scales x and z by 1 at the bottom to `top` at the top.
    void Taper(Vec2 top);
    // Gives every triangle its own flat shade.
    void Facet();
    // Makes a sheet visible from behind as well.
    void AddBackFaces();
};

}  // namespace engine
