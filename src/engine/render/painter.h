#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class DrawList;

enum class EQuality {
    Low,  // no shadows, no multisampling
    High,
};

// The machine cannot draw: no display, no OpenGL ES 3.0, a picture too large for it.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Turns draw lists into a picture. It only reads the scene. An OpenGL ES 3.0 context must be current all its life.
class Painter {
public:
    explicit Painter(EQuality quality);
    ~Painter();

    // Starts a picture of that many pixels and draws every running camera into it, but none that a later one hides.
    // A picture that `fillsWindow` and needs no depths, such as the loading screen, is drawn straight into the
    // window, which leaves Present nothing to copy.
    void DrawScene(glm::ivec2 size, bool fillsWindow = false);

    // Starts a black picture.
    void Begin(glm::ivec2 size);
    // Over what is there already.
    void Draw(const DrawList& list);

    // Copies the picture into a window of that size with its bottom-left corner at that pixel, and blackens the rest.
    void Present(glm::ivec2 corner, glm::ivec2 window);
    // Waits for the picture.
    Texture ReadPicture();

private:
    void Start(glm::ivec2 size, bool withDepths, bool intoWindow = false);

    struct Graphics;
    std::unique_ptr<Graphics> _graphics;
};

}  // namespace engine
