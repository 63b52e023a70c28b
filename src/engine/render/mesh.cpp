#include "engine/render/mesh.h"

#include <utility>

namespace engine {
namespace {

uint64_t NextId() {
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

Mesh::Mesh(Geometry geometry, std::vector<Section> sections, std::vector<MeshVertex> blendTarget)
    : _geometry(std::move(geometry)),
      _sections(std::move(sections)),
      _blendTarget(std::move(blendTarget)),
      _extent(_geometry.Extent()),
      _id(NextId()) {
    // Built by appending, the vectors may hold twice what they need, and a mesh lasts.
    _geometry.vertices.shrink_to_fit();
    _geometry.indices.shrink_to_fit();
    _blendTarget.shrink_to_fit();
}

std::shared_ptr<const Mesh> Mesh::Blended(float ratio) const {
    if (_blendTarget.empty() || ratio == 0) return shared_from_this();
    Geometry blended = _geometry;
    for (size_t i = 0; i < _blendTarget.size(); ++i) {
        MeshVertex& vertex = blended.vertices[i];
        vertex.position = glm::mix(vertex.position, _blendTarget[i].position, ratio);
        vertex.normal = glm::mix(vertex.normal, _blendTarget[i].normal, ratio);
    }
    return std::make_shared<Mesh>(std::move(blended), _sections);
}

}  // namespace engine
