/*
 * Lays timed points behind a moving object and turns them into a strip of triangles that faces the
 * camera. OnAfterFrame drops expired points and adds new ones at the front, and Draw only reads
 * them, so the deque stays sorted by age. Points are laid only while the lifetime is positive, and
 * SetLifetime clears them otherwise, so Draw can divide by it.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/texture.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<TrailRenderer> registered;

constexpr float kLeastStep = 0.02f;  // metres

}  // namespace

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Add("time", &TrailRenderer::_lifetime)
        .Add("width", &TrailRenderer::_width)
        .Add("colors", &TrailRenderer::_colors)
        .Add("blend", &TrailRenderer::_blend)
        .Add("texture", &TrailRenderer::_texture);
}

void TrailRenderer::SetLifetime(float seconds) {
    _lifetime = seconds;
    if (seconds <= 0) Clear();
}

void TrailRenderer::OnAfterFrame() {
    if (_lifetime <= 0) return;
    while (!_points.empty() && Time::Now() - _points.back().laidAt > _lifetime) _points.pop_back();
    const Vec3 position = Object().Position();
    // An object at rest adds no points, so its ribbon shrinks away as the old ones expire.
    if (_points.empty() || glm::distance(_points.front().position, position) >= kLeastStep)
        _points.push_front({position, Time::Now()});
}

void TrailRenderer::Draw(DrawList& list) {
    if (_points.size() < 2) return;
    const Vec3 view = list.Viewer().Forward();
    std::vector<FlatVertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec3 along = _points[i > 0 ? i - 1 : 0].position - _points[std::min(i + 1, _points.size() - 1)].position;
        const Vec3 across = glm::cross(along, view);
        const float age = Clamp01(static_cast<float>(Time::Now() - _points[i].laidAt) / _lifetime);
        // With widths 0.2 and 0, an age of 0.25 gives a width of 0.15 and a half of length 0.075.
        // The lower bound prevents a division by zero where the path runs straight along the view;
        // the two vertices then coincide.
        const Vec3 half = across * (Lerp(_width.x, _width.y, age) / 2 / std::max(glm::length(across), 1e-6f));
        const auto next = static_cast<uint32_t>(vertices.size());
        vertices.push_back({_points[i].position - half, {age, 0}, ColorAlong(_colors, age)});
        vertices.push_back({_points[i].position + half, {age, 1}, ColorAlong(_colors, age)});
        // At i = 1, next is 2 and the triangles are 0 1 2 and 1 3 2.
        if (i > 0) indices.insert(indices.end(), {next - 2, next - 1, next, next - 1, next + 1, next});
    }
    list.AddTriangles(vertices, indices, {.texture = _texture.get(), .blend = _blend});
}

}  // namespace engine
