/*
 * Builds and reshapes triangles held as a list of vertices and a list of indices. Three indices in
 * a row make one triangle, which the loops that step by three rely on. AddTriangle winds by the
 * corners' normals, so these must be set first; Transform, Taper and AddBackFaces then keep
 * normals and winding in agreement.
 */
#include "engine/render/geometry.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace engine {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kLeastArea = 1e-10f;

Vec3 AreaNormal(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    // A zero vector has no direction; dividing by its length would give NaN.
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

void ReverseWinding(std::vector<uint32_t>& indices) {
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

}  // namespace

Bounds Geometry::Extent() const {
    Bounds bounds;
    for (const MeshVertex& vertex : vertices) bounds.Add(vertex.position);
    return bounds;
}

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 facing = AreaNormal(vertices[a], vertices[b], vertices[c]);
    if (glm::length(facing) < kLeastArea) return;
    if (glm::dot(facing, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

// Six vertices in columns of 3 give the quads 0-1-4-3 and 1-2-5-4, two triangles each. Rows must
// be complete, or the last quads would index past the end.
void Geometry::Stitch(uint32_t first, uint32_t columns) {
    for (uint32_t row = first; row + columns < VertexCount(); row += columns) {
        for (uint32_t i = row; i + 1 < row + columns; ++i) {
            AddTriangle(i, i + 1, i + columns + 1);
            AddTriangle(i, i + columns + 1, i + columns);
        }
    }
}

void Geometry::Append(const Geometry& other) {
    // Taken before the insert, as the appended indices count from here: with 4 vertices present, 0
    // becomes 4.
    const uint32_t first = VertexCount();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    std::ranges::transform(other.indices, std::back_inserter(indices),
                           [first](uint32_t index) { return first + index; });
}

Geometry Geometry::Joined(const std::vector<const Geometry*>& parts) {
    Geometry whole;
    size_t vertexCount = 0, indexCount = 0;
    for (const Geometry* part : parts) {
        vertexCount += part->vertices.size();
        indexCount += part->indices.size();
    }
    whole.vertices.reserve(vertexCount);
    whole.indices.reserve(indexCount);
    for (const Geometry* part : parts) whole.Append(*part);
    return whole;
}

void Geometry::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // Most shapes of a recipe are only moved, many not even that: their normals stay as they are.
    if (linear == glm::mat3(1) && matrix[0][3] == 0 && matrix[1][3] == 0 && matrix[2][3] == 0 && matrix[3][3] == 1) {
        const Vec3 offset(matrix[3]);
        if (offset != Vec3(0))
            for (MeshVertex& vertex : vertices) vertex.position += offset;
        return;
    }
    // The inverse transpose keeps normals square to their surface under uneven scaling: doubling x
    // turns (1, 1, 0) towards (0.5, 1, 0).
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (MeshVertex& vertex : vertices) {
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = DirectionOr(normalMatrix * vertex.normal, vertex.normal);
    }
    if (glm::determinant(linear) < 0) ReverseWinding(indices);
}

void Geometry::Taper(Vec2 top) {
    const Bounds bounds = Extent();
    if (bounds.Size().y <= 0) return;
    // With height 2 and a top of 0.5 the slope is -0.25, so the scale half-way up is 0.75.
    const Vec2 slope = (top - 1.0f) / bounds.Size().y;
    for (MeshVertex& vertex : vertices) {
        const Vec3 p = vertex.position;
        const Vec2 scale = 1.0f + slope * (p.y - bounds.min.y);
        const Vec3 n = vertex.normal;
        // The taper's inverse transpose, multiplied through by both scales, so that a top of 0
        // causes no division by zero.
        const Vec2 side(n.x * scale.y, n.z * scale.x);
        const float up = n.y * scale.x * scale.y - glm::dot(side, slope * Vec2(p.x, p.z));
        vertex.position = {p.x * scale.x, p.y, p.z * scale.y};
        vertex.normal = DirectionOr({side.x, up, side.y}, n);
    }
}

void Geometry::Facet() {
    std::vector<MeshVertex> corners;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 facing = AreaNormal(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        for (size_t k = i; k < i + 3; ++k) {
            MeshVertex& corner = corners.emplace_back(vertices[indices[k]]);
            corner.normal = DirectionOr(facing, corner.normal);
        }
    }
    vertices = std::move(corners);
    // Corners were copied in index order, so the indices simply count up; a quad of 4 vertices now
    // has 6.
    std::iota(indices.begin(), indices.end(), 0);
}

void Geometry::AddBackFaces() {
    // A copy, because a vector's own range may not be inserted into itself.
    Geometry back = *this;
    for (MeshVertex& vertex : back.vertices) vertex.normal = -vertex.normal;
    ReverseWinding(back.indices);
    Append(back);
}

}  // namespace engine
