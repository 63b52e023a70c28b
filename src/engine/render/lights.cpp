/*
 * Hands the lighting of a scene and its backdrop to the draw list, each component by its own Draw.
 * Daylight sets the lighting as a whole, a lamp is added beside others, and the sky is made into
 * quads anew at each draw from the camera that is looking.
 */
#include "engine/render/lights.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gradient.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<Daylight, Light, Sky> registered;

}  // namespace

void Daylight::Describe(Fields<Daylight>& fields) {
    fields.Add("sunDirection", &Lighting::sunDirection)
        .Add("sun", &Lighting::sun)
        .Add("sky", &Lighting::sky)
        .Add("ground", &Lighting::ground)
        .Add("haze", &Lighting::haze)
        .Add("hazeRange", &Lighting::hazeRange)
        .Add("shadowFocus", &Lighting::shadowFocus)
        .Add("shadowRadius", &Lighting::shadowRadius);
}

void Daylight::Draw(DrawList& list) {
    list.SetLighting(*this);
}

void Light::Describe(Fields<Light>& fields) {
    fields.Add("color", &Light::_color).Add("intensity", &Light::_intensity).Add("range", &Light::_range);
}

void Light::Draw(DrawList& list) {
    if (_range > 0) list.AddLight(*this);
}

void Sky::Describe(Fields<Sky>& fields) {
    fields.Add("colors", &Sky::_colors);
}

void Sky::Draw(DrawList& list) {
    const Camera& camera = list.Viewer();
    // Just short of the far plane, so that it does not clip the sky, and one hundredth larger than
    // the view, so that no gap shows at the edges.
    const float distance = camera.FarPlane() * 0.95f;
    const Vec2 half = camera.HalfView(distance) * 1.01f;
    const auto corner = [&](float x, float down) {
        return FlatVertex{{x * half.x, (1 - 2 * down) * half.y, distance}, {}, ColorAlong(_colors, down)};
    };
    // One band between neighbouring colours: three colours give the bands 0 to 0.5 and 0.5 to 1.
    // None or one still gives a single band.
    const float bands = std::max(static_cast<float>(_colors.size()) - 1, 1.0f);
    std::vector<FlatVertex> quads;
    for (float band = 0; band < bands; ++band) {
        const float top = band / bands, bottom = (band + 1) / bands;
        quads.insert(quads.end(), {corner(-1, top), corner(1, top), corner(1, bottom), corner(-1, bottom)});
    }
    // The corners are in the camera's space, so the inverse view matrix takes them into the world.
    list.AddQuads(quads, {.order = std::numeric_limits<int>::min()}, glm::inverse(camera.ViewMatrix()));
}

}  // namespace engine
