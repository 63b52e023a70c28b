#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/uploads.h"

namespace engine::gl {

// What the sun sees of the region ahead of the camera. It is kept from frame to frame: the region moves in long
// steps, and between them only the patches where something moved are drawn again.
class ShadowMap {
public:
    static constexpr int kSize = 1024;
    static constexpr int kTextureUnit = 1;

    ShadowMap();

    // Leaves its own framebuffer and viewport bound.
    void Update(const DrawList& list, std::span<const DrawList::Item* const> casters, Uploads& uploads);

    // From the world to the map's clip space.
    const Mat4& Matrix() const { return _matrix; }
    float TexelMetres() const { return _texelMetres; }

private:
    // All that decides the shadow of one item.
    struct Footprint {
        uint64_t mesh;
        int section;
        std::array<float, 16> world;
        Bounds area;

        bool operator<(const Footprint& other) const;
    };

    std::vector<Bounds> ChangedPatches(const std::vector<Footprint>& footprints) const;
    void Redraw(const Bounds& patch, std::span<const DrawList::Item* const> casters, Uploads& uploads) const;

    TextureHandle _depths;
    FramebufferHandle _framebuffer;
    Program _program{"depth"};
    Mat4 _matrix{0};
    float _texelMetres = 0;
    std::vector<Footprint> _footprints;  // sorted
};

}  // namespace engine::gl
