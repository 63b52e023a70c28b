#pragma once

#include <cstdint>
#include <functional>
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

    // Gives the same triangles again, from what they were made of.
    using Rebuild = std::function<Geometry()>;

    // `blendTarget` is empty, or holds for every vertex where the blend shape takes it. A mesh that has `rebuild`
    // can let go of its triangles.
    Mesh(Geometry geometry, std::vector<Section> sections, std::vector<MeshVertex> blendTarget = {},
         Rebuild rebuild = {});

    // Those of a mesh that has let go of them are built again. Throws std::runtime_error when they have changed.
    std::span<const MeshVertex> Vertices() const;
    std::span<const uint32_t> Indices() const;
    // Once the graphics side holds a copy, a mesh that can be built again and has no blend shape keeps no second one
    // in memory. Others keep theirs.
    void LetGoOfGeometry() const;
    std::span<const Section> Sections() const { return _sections; }
    const Bounds& Extent() const { return _extent; }
    // Never used again by another mesh, unlike an address.
    uint64_t Id() const { return _id; }

    // This mesh, taken `ratio` of the way to its blend shape.
    std::shared_ptr<const Mesh> Blended(float ratio) const;

private:
    const Geometry& Triangles() const;

    mutable Geometry _geometry;
    std::vector<Section> _sections;
    std::vector<MeshVertex> _blendTarget;
    Rebuild _rebuild;
    Bounds _extent;
    uint32_t _vertexCount;
    size_t _indexCount;
    uint64_t _id;
};

}  // namespace engine
