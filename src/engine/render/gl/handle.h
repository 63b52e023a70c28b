/*
 * Ties the names OpenGL hands out to C++ lifetimes: one is generated on construction and deleted
 * on destruction, so the context must be current at both moments.
 */
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

// Owns one named object of the graphics context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { Generate(1, &_name); }
    ~Handle() { Delete(1, &_name); }
    // A copy would delete the same name twice. With copying deleted there is no move either, so a
    // handle stays where it was built.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferHandle = Handle<glGenBuffers, glDeleteBuffers>;
using FramebufferHandle = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferHandle = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using SamplerHandle = Handle<glGenSamplers, glDeleteSamplers>;
using TextureHandle = Handle<glGenTextures, glDeleteTextures>;
using VertexArrayHandle = Handle<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

}  // namespace engine::gl
