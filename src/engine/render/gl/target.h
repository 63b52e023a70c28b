#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/gl/handle.h"
#include "engine/render/gl/program.h"
#include "engine/render/texture.h"

namespace engine::gl {

// The picture being drawn. A multisampled target draws a picture with depths, models or a world in its multisampled
// buffers, which it makes when they are first wanted, and a flat one, such as a loading screen, straight into its
// plain picture, or into the window itself when it fills it: that spares the resolving, which the first time costs a
// software driver a tenth of a second, and the window copy, whose first draw costs it a twentieth.
class Target {
public:
    Target(glm::ivec2 size, bool multisampled);

    glm::ivec2 Size() const { return _size; }
    // Starts a picture; without depths it has neither depth buffer nor multisampling, and may go `intoWindow`. Throws a
    // GraphicsError when the context cannot hold the buffers that it needs.
    void Start(bool withDepths, bool intoWindow = false);
    void Bind() const;
    void CopyToWindow(glm::ivec2 corner, glm::ivec2 window);
    Texture Read() const;

private:
    // The finished picture, which the window copy reads as a texture.
    struct Picture {
        Picture(glm::ivec2 size, bool withDepths);

        FramebufferHandle framebuffer;
        TextureHandle colors;
        RenderbufferHandle depths;
    };
    struct Samples {
        explicit Samples(glm::ivec2 size);

        FramebufferHandle framebuffer;
        RenderbufferHandle colors;
        RenderbufferHandle depths;
    };

    // Leaves the finished picture bound for reading.
    void Resolve() const;
    // Resolves the samples straight into a window that the picture fills, which spares resolving them into the finished
    // picture and copying that. Gives false, then and from then on, when the window's format refuses it.
    bool ResolveIntoWindow();

    glm::ivec2 _size;
    bool _multisampled;
    std::optional<Picture> _picture;  // made for the first picture that does not go straight into the window
    std::optional<Samples> _samples;
    bool _drawsSamples = false;
    bool _intoWindow = false;                 // the picture being drawn
    std::optional<bool> _windowTakesSamples;  // known from the first try
    // A draw of its own, not a blit: the software driver's first blit costs it a twentieth of a second. Made when
    // first wanted, since the first pictures go straight into the window.
    std::optional<Program> _copy;
    VertexArrayHandle _noVertices;
};

// Limits drawing to the pixels whose centres lie in `area` (clip space) of a picture of that size, and gives what
// those pixels cover.
Bounds ScissorTo(const Bounds& area, glm::ivec2 size);

}  // namespace engine::gl
