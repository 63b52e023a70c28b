#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/geometry.h"

namespace engine {

// Finished triangles, shared by every object that shows them and never changed. Held by shared_ptr.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    // The triangles that are drawn together.
    struct Section {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        int material = 0;          // index into the renderer's materials
        bool translucent = false;  // its vertex colours are see-through
    };

    // `blendTarget` is empty, or holds for every vertex where the blend shape takes it.
    Mesh(Geometry geometry, std::vector<Section> sections, std::vector<MeshVertex> blendTarget = {});

    std::span<const MeshVertex> Vertices() const { return _geometry.vertices; }
    std::span<const uint32_t> Indices() const { return _geometry.indices; }
    std::span<const Section> Sections() const { return _sections; }
    const Bounds& Extent() const { return _extent; }
    // Never used again by another mesh, unlike an address.
    uint64_t Id() const { return _id; }

    // This mesh, taken `ratio` of the way to its blend shape.
    std::shared_ptr<const Mesh> Blended(float ratio) const;

private:
    Geometry _geometry;
    std::vector<Section> _sections;
    std::vector<MeshVertex> _blendTarget;
    Bounds _extent;
    uint64_t _id;
};

}  // namespace engine
