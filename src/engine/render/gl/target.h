#pragma once

#include "engine/render/bounds.h"
#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

namespace engine::gl {

// The picture being drawn, with its depths.
class Target {
public:
    // Throws a GraphicsError when the context cannot hold it.
    Target(glm::ivec2 size, bool multisampled);

    glm::ivec2 Size() const { return _size; }
    void Bind() const;
    void CopyToWindow(glm::ivec2 corner) const;
    Texture Read() const;

private:
    // Leaves the finished picture bound for reading.
    void Resolve() const;

    glm::ivec2 _size;
    bool _multisampled;
    FramebufferHandle _drawn;
    RenderbufferHandle _colors;
    RenderbufferHandle _depths;
    FramebufferHandle _resolved;
    RenderbufferHandle _resolvedColors;
};

// Limits drawing to the pixels whose centres lie in `area` (clip space) of a picture of that size, and gives what
// those pixels cover.
Bounds ScissorTo(const Bounds& area, glm::ivec2 size);

}  // namespace engine::gl
