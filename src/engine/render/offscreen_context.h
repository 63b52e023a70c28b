#pragma once

namespace engine {

// An OpenGL ES 3.0 context that needs no display; current while it lives. Throws a GraphicsError.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

}  // namespace engine
