/*
 * Manages the buffers that a picture is drawn into and its way from there to the window or to
 * memory. Start chooses among the window, the plain picture and the multisampled buffers, and
 * Bind, Resolve, CopyToWindow and Read all follow the choice it stored. Start must therefore come
 * before them. Resolve brings samples down to one per pixel, which both the copy and the reading
 * need.
 */
#include "engine/render/gl/target.h"

#include <fmt/core.h>

#include <cstring>
#include <vector>

#include "engine/render/painter.h"

namespace engine::gl {
namespace {

constexpr GLsizei kSamples = 4;  // every ES 3.0 context has them
// Every picture is opaque, and a window without alpha can take the samples of one only if they have none either.
constexpr GLenum kColors = GL_RGB8;

// Works on the framebuffer that is bound, so callers bind theirs first. With 0 samples the storage
// is an ordinary one.
void Attach(GLuint storage, GLenum attachment, GLenum format, glm::ivec2 size, GLsizei samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

void CheckComplete(glm::ivec2 size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(fmt::format("the graphics driver cannot draw a picture of {} x {}", size.x, size.y));
}

}  // namespace

Target::Picture::Picture(glm::ivec2 size, bool withDepths) {
    glBindTexture(GL_TEXTURE_2D, colors);
    glTexStorage2D(GL_TEXTURE_2D, 1, kColors, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
    if (withDepths) Attach(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, 0);
    CheckComplete(size);
}

Target::Samples::Samples(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The same colour format as the picture's, since GL refuses to resolve between different ones.
    Attach(colors, GL_COLOR_ATTACHMENT0, kColors, size, kSamples);
    Attach(depths, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
    CheckComplete(size);
}

Target::Target(glm::ivec2 size, bool multisampled) : _size(size), _multisampled(multisampled) {}

void Target::Start(bool withDepths, bool intoWindow) {
    // Depths win over the window: a picture that needs them is never drawn straight into it.
    _intoWindow = intoWindow && !withDepths;
    _drawsSamples = _multisampled && withDepths;
    if (_drawsSamples && !_samples) _samples.emplace(_size);
    // A multisampled target keeps its depths with the samples, so its plain picture, which
    // receives only resolved colours or flat drawing, gets none.
    if (!_intoWindow && !_picture) _picture.emplace(_size, !_multisampled);
    // Making buffers has bound their framebuffers, so the right one is bound last.
    Bind();
}

void Target::Bind() const {
    if (_intoWindow)
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    else
        glBindFramebuffer(GL_FRAMEBUFFER, _drawsSamples ? _samples->framebuffer : _picture->framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void Target::Resolve() const {
    // A blit obeys the scissor test, and one left on by ScissorTo would cut the picture.
    glDisable(GL_SCISSOR_TEST);
    if (_intoWindow) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return;
    }
    if (_drawsSamples) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _picture->framebuffer);
        // Both rectangles must be the same, as a resolve cannot scale or shift.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _picture->framebuffer);
}

void Target::CopyToWindow(glm::ivec2 corner, glm::ivec2 window) {
    if (_intoWindow) return;
    // Not yet known counts as worth a try. After a refusal the ordinary way below takes over, in
    // this call and in later ones.
    if (_drawsSamples && _size == window && _windowTakesSamples.value_or(true) && ResolveIntoWindow()) return;
    Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (_size != window) {  // the bars beside it; a window that it fills needs no wipe
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glViewport(corner.x, corner.y, _size.x, _size.y);
    // Earlier drawing may have left these on, as ShadowMap::Update does with the depth test and
    // culling.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (!_copy) _copy.emplace("copy");
    _copy->Use();
    _copy->Set("uCorner", Vec2(corner));
    _copy->SetTextureUnit("uPicture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _picture->colors);
    // Without a sampler object the texture's own nearest filter applies, not the one that
    // Uploads::Bind left on the unit.
    glBindSampler(0, 0);
    glBindVertexArray(_noVertices);
    // The three vertices carry no attributes, so the vertex shader has to place them by itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

bool Target::ResolveIntoWindow() {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool trying = !_windowTakesSamples;
    // Errors from earlier calls are emptied out first, so that the one asked for after the blit
    // can only be the blit's own.
    while (trying && glGetError() != GL_NO_ERROR) {
    }
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (trying) _windowTakesSamples = glGetError() == GL_NO_ERROR;
    return *_windowTakesSamples;
}

Texture Target::Read() const {
    Resolve();
    Texture picture(_size.x, _size.y);
    const std::span<uint8_t> pixels = picture.EditPixels();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The rows come bottom first. Whole rows are moved: a byte at a time, turning the picture over took ten times as
    // long as reading it.
    const size_t row = static_cast<size_t>(_size.x) * 4;
    std::vector<uint8_t> spare(row);
    // Rows are swapped from the outside in. Of five rows, 0 and 4 change places, then 1 and 3, and
    // the loop ends when both pointers meet at row 2.
    for (uint8_t *top = pixels.data(), *bottom = top + pixels.size() - row; top < bottom; top += row, bottom -= row) {
        std::memcpy(spare.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, spare.data(), row);
    }
    return picture;
}

Bounds ScissorTo(const Bounds& area, glm::ivec2 size) {
    const Vec2 half = Vec2(size) / 2.0f;
    // Rounding keeps a pixel by its centre: an edge at 256.6 becomes 257, because the centre of
    // pixel 256, at 256.5, lies outside. The result is turned back into clip space, so callers
    // learn what is really covered.
    const Vec2 min = glm::round((Vec2(area.min) + 1.0f) * half);
    const Vec2 max = glm::round((Vec2(area.max) + 1.0f) * half);
    const glm::ivec4 box(min, max - min);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
    return {{min / half - 1.0f, -1}, {max / half - 1.0f, 1}};
}

}  // namespace engine::gl
