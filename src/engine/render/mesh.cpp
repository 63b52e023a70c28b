/*
 * Holds a mesh's triangles, drops them on request, builds them again when they are next asked for,
 * and makes blended copies. The extent and the counts are taken at construction, so they outlast
 * the triangles and can show whether a rebuild still fits the sections.
 */
#include "engine/render/mesh.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

uint64_t NextId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

Mesh::Mesh(Geometry geometry, std::vector<Section> sections, std::vector<MeshVertex> blendTarget, Rebuild rebuild)
    : _geometry(std::move(geometry)),
      _sections(std::move(sections)),
      _blendTarget(std::move(blendTarget)),
      _rebuild(std::move(rebuild)),
      _extent(_geometry.Extent()),
      _vertexCount(_geometry.VertexCount()),
      _indexCount(_geometry.indices.size()),
      _id(NextId()) {
    // Built by appending, the vectors may hold twice what they need, and a mesh lasts.
    _geometry.vertices.shrink_to_fit();
    _geometry.indices.shrink_to_fit();
    _blendTarget.shrink_to_fit();
}

const Geometry& Mesh::Triangles() const {
    // An empty index list means "let go" only if there once were indices; a mesh that began empty
    // is not rebuilt.
    if (_geometry.indices.empty() && _indexCount > 0) {
        Geometry again = _rebuild();
        if (again.VertexCount() != _vertexCount || again.indices.size() != _indexCount)
            throw std::runtime_error(fmt::format("the recipe of mesh {} has changed since it was built", _id));
        _geometry = std::move(again);
    }
    return _geometry;
}

std::span<const MeshVertex> Mesh::Vertices() const {
    return Triangles().vertices;
}

std::span<const uint32_t> Mesh::Indices() const {
    return Triangles().indices;
}

void Mesh::LetGoOfGeometry() const {
    // Blended reads _geometry directly, so a mesh with a blend target has to keep it. Spans handed
    // out earlier end here.
    if (_rebuild && _blendTarget.empty()) _geometry = {};
}

std::shared_ptr<const Mesh> Mesh::Blended(float ratio) const {
    if (_blendTarget.empty() || ratio == 0) return shared_from_this();
    Geometry blended = _geometry;
    for (size_t i = 0; i < _blendTarget.size(); ++i) {
        MeshVertex& vertex = blended.vertices[i];
        vertex.position = glm::mix(vertex.position, _blendTarget[i].position, ratio);
        vertex.normal = glm::mix(vertex.normal, _blendTarget[i].normal, ratio);
    }
    // The copy has neither target nor recipe, so it keeps its triangles, and it gets an id of its
    // own.
    return std::make_shared<Mesh>(std::move(blended), _sections);
}

}  // namespace engine
