#include "engine/render/gl/target.h"

#include <fmt/core.h>

#include "engine/render/painter.h"

namespace engine::gl {
namespace {

constexpr GLsizei kSamples = 4;  // every ES 3.0 context has them

void Attach(GLuint storage, GLenum attachment, GLenum format, glm::ivec2 size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void Copy(glm::ivec2 size, glm::ivec2 to) {
    glBlitFramebuffer(0, 0, size.x, size.y, to.x, to.y, to.x + size.x, to.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Target::Target(glm::ivec2 size, bool multisampled) : _size(size), _multisampled(multisampled) {
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, _resolved);
        Attach(_resolvedColors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    Attach(_colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, multisampled ? kSamples : 0);
    Attach(_depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, multisampled ? kSamples : 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(fmt::format("the graphics driver cannot draw a picture of {} x {}", size.x, size.y));
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    glViewport(0, 0, _size.x, _size.y);
}

void Target::Resolve() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn);
    if (!_multisampled) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
    Copy(_size, {0, 0});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolved);
}

void Target::CopyToWindow(glm::ivec2 corner) const {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Copy(_size, corner);
}

Texture Target::Read() const {
    Resolve();
    Texture picture(_size.x, _size.y);
    const std::span<uint8_t> pixels = picture.EditPixels();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const ptrdiff_t row = _size.x * 4;
    for (auto top = pixels.begin(), bottom = pixels.end() - row; top < bottom; top += row, bottom -= row)
        std::swap_ranges(top, top + row, bottom);
    return picture;
}

Bounds ScissorTo(const Bounds& area, glm::ivec2 size) {
    const Vec2 half = Vec2(size) / 2.0f;
    const Vec2 min = glm::round((Vec2(area.min) + 1.0f) * half);
    const Vec2 max = glm::round((Vec2(area.max) + 1.0f) * half);
    const glm::ivec4 box(min, max - min);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
    return {{min / half - 1.0f, -1}, {max / half - 1.0f, 1}};
}

}  // namespace engine::gl
