/*
 * Turns the live particles into quads when the system is drawn. Shown makes a copy of each with
 * its world position and the look of its age, leaving the simulated particle untouched, and the
 * copy becomes a billboard or the faces of a solid. All of them go to the draw list in one call,
 * with one texture and one blend mode.
 */
#include "engine/animation/particle_looks.h"
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/asset_node.h"

namespace engine {

void Read(const AssetNode& node, ParticleSprite& sprite) {
    sprite.texture = node.IsNull() ? nullptr : LoadTexture(node.AsText());
}

void ParticleSystem::Draw(DrawList& list) {
    if (_particles.empty()) return;
    const Quat view = list.Viewer().Object().Rotation();
    std::vector<FlatVertex> vertices;
    vertices.reserve(_particles.size() * 4);
    for (const Particle& particle : _particles) {
        // A sprite outranks the look: with one, even Gem and Cube are drawn as billboards.
        if (IsSolid(look) && !sprite.texture)
            AddSolid(look, Shown(particle), view, vertices);
        else
            AddBillboard(Shown(particle), view, vertices);
    }
    const Texture* const texture = sprite.texture ? sprite.texture.get() : TextureOf(look);
    list.AddQuads(vertices, {.texture = texture, .blend = additive ? EBlend::Additive : EBlend::Alpha});
}

// In the world, with the size and the colour of its age.
Particle ParticleSystem::Shown(const Particle& particle) const {
    Particle shown = particle;
    if (local) {
        shown.position = Object().ToWorld(particle.position);
        // The 0 as fourth component keeps the object's position out of a velocity.
        shown.velocity = Vec3(Object().WorldMatrix() * Vec4(particle.velocity, 0));
        // Spawn leaves a local particle's size in the object's units; one in the world was scaled
        // there already.
        shown.size *= std::abs(Object().WorldScale().x);
    }
    const float life = InverseLerp(0, particle.lifetime, particle.age);
    if (!sizeOverLife.IsEmpty()) shown.size *= sizeOverLife.Evaluate(life);
    if (!alphaOverLife.IsEmpty()) shown.color.a *= alphaOverLife.Evaluate(life);
    if (!colorOverLife.IsEmpty()) {
        const Vec4 tint = colorOverLife.EvaluateAll(life);
        shown.color = shown.color * Color{tint.r, tint.g, tint.b, tint.a};
    }
    return shown;
}

void ParticleSystem::AddBillboard(const Particle& shown, Quat view, std::vector<FlatVertex>& vertices) const {
    const float radians = glm::radians(shown.angle);
    // In the camera's space, where dropping z leaves the movement across the view.
    const Vec2 travel = glm::inverse(view) * shown.velocity * stretch;
    const float streak = glm::length(travel);
    // Without a streak the angle decides: 0 degrees points up, 90 to the left.
    const Vec2 along = streak > 0 ? travel / streak : Vec2(-std::sin(radians), std::cos(radians));

    // Confetti seems to tumble when its width swells and shrinks out of step with its turning.
    const float width = shown.size * (flutter ? 0.7f * std::cos(1.7f * radians) : 1);
    const Vec3 right = view * Vec3(along.y, -along.x, 0) * (width / 2);
    // A size of 1 with a streak of 3 gives a quad 4 long and 1 wide, centred on the particle.
    const Vec3 up = view * Vec3(along, 0) * ((shown.size + streak) / 2);
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({shown.position + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), uv, shown.color});
}

}  // namespace engine
