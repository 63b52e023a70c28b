/*
 * Supplies the shapes of particles: painted textures for billboards and shaded faces for solids.
 * Paint asks OpacityAt about several points in each texel, and TextureOf keeps the result for
 * later calls. AddSolid takes the faces of a unit solid, turns them, skips those that look away
 * from the viewer and colours the rest by their normals.
 */
#include "engine/animation/particle_looks.h"

#include <array>
#include <glm/gtc/constants.hpp>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kTextureSize = 64;
constexpr int kSamplesAcross = 4;  // in each texel, for smooth edges

bool IsInStar(Vec2 point) {
    constexpr float kHalfArm = glm::pi<float>() / 5;
    // Folds the five arms onto half of one: the angle is 0 at a tip and 36 degrees in a notch. The
    // straight edge tested below then reaches radius 1 at the tip and about 0.5 in the notch.
    const float fromTip = std::abs(Repeat(std::atan2(point.x, point.y) + kHalfArm, 2 * kHalfArm) - kHalfArm);
    const Vec2 folded = glm::length(point) * Vec2(std::sin(fromTip), std::cos(fromTip));
    return folded.y + 2 * folded.x < 1;
}

bool IsInHeart(Vec2 point) {
    // Mirrored, so one circle makes both lobes and one slanted edge both sides, which meet in a
    // tip at y = -0.82.
    const Vec2 folded(std::abs(point.x), point.y);
    return glm::distance(folded, Vec2(0.43f, 0.35f)) < 0.52f ||
           (folded.y < 0.2f && folded.x < folded.y + 0.82f && folded.x < 0.8f);
}

float BubbleAt(Vec2 point) {
    const float radius = glm::length(point);
    if (radius > 1) return 0;
    // A round highlight at the upper left is opaque. The rim rises from 0.15 at radius 0.7 to 1 at
    // 0.95, so at 0.825 it is 0.575.
    return glm::distance(point, Vec2(-0.35f, 0.4f)) < 0.17f ? 1 : 0.15f + 0.85f * InverseLerp(0.7f, 0.95f, radius);
}

// The opacity at a point of the square from (-1, -1) to (1, 1).
float OpacityAt(EParticleLook look, Vec2 point) {
    const float radius = glm::length(point);
    switch (look) {
        case EParticleLook::Dot: return radius < 1 ? 1 : 0;
        case EParticleLook::Star: return IsInStar(point) ? 1 : 0;
        case EParticleLook::Sparkle: return std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y)) < 1.05f ? 1 : 0;
        case EParticleLook::Ring: return radius > 0.84f && radius < 1 ? 1 : 0;
        case EParticleLook::Bubble: return BubbleAt(point);
        case EParticleLook::Heart: return IsInHeart(point) ? 1 : 0;
        // A soft glow. In the corners 1 - radius is negative, for which Eased gives 0.
        default: return Eased(Ease::Smooth, 1 - radius);
    }
}

float OpacityOfTexel(EParticleLook look, int x, int y) {
    constexpr float kReach = 1.06f;  // leaves a clear border
    float sum = 0;
    for (int i = 0; i < kSamplesAcross * kSamplesAcross; ++i) {
        const Vec2 texel = Vec2(x, y) + (Vec2(i % kSamplesAcross, i / kSamplesAcross) + 0.5f) / float{kSamplesAcross};
        // Maps 0..64 to -1.06..1.06 and turns y over, so that row 0 is the top of the shape, as
        // billboards expect with v = 0 at their upper edge.
        sum += OpacityAt(look, (texel * (2.0f / kTextureSize) - 1.0f) * Vec2(kReach, -kReach));
    }
    return sum / (kSamplesAcross * kSamplesAcross);
}

std::shared_ptr<const Texture> Paint(EParticleLook look) {
    const auto texture = std::make_shared<Texture>(kTextureSize, kTextureSize, Texture::Format::Coverage);
    const std::span<std::uint8_t> pixels = texture->EditPixels();
    // Row by row: index 130 is x = 2, y = 2.
    for (int i = 0; i < std::ssize(pixels); ++i)
        pixels[i] = static_cast<std::uint8_t>(255 * OpacityOfTexel(look, i % kTextureSize, i / kTextureSize));
    return texture;
}

using Face = std::array<Vec3, 4>;  // a triangle repeats a corner

// A solid of one unit across, turned round the y axis from an outline of (radius, height).
std::vector<Face> Turned(int sides, const std::vector<Vec2>& outline) {
    const auto corner = [sides](Vec2 point, int side) {
        const float turn = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
        return Vec3(point.x * std::cos(turn), point.y, point.x * std::sin(turn));
    };
    std::vector<Face> faces;
    // Each pair of neighbouring points makes a ring of `sides` faces; a radius of 0 draws two
    // corners together into a triangle. The outline must run from top to bottom, or the normals in
    // AddSolid would point inwards.
    for (size_t i = 0; i + 1 < outline.size(); ++i)
        for (int side = 0; side < sides; ++side)
            faces.push_back({corner(outline[i], side), corner(outline[i], side + 1), corner(outline[i + 1], side + 1),
                             corner(outline[i + 1], side)});
    return faces;
}

const std::vector<Face>& FacesOf(EParticleLook look) {
    static const std::vector<Face> gem = Turned(6, {{0, 0.36f}, {0.3f, 0.36f}, {0.5f, 0.12f}, {0, -0.5f}});
    // Four corners at radius 0.5 make a square with sides of about 0.707, close to the height of
    // 0.7.
    static const std::vector<Face> cube = Turned(4, {{0, 0.35f}, {0.5f, 0.35f}, {0.5f, -0.35f}, {0, -0.35f}});
    return look == EParticleLook::Gem ? gem : cube;
}

// Lit from above the viewer's left shoulder; `normal` is in the camera's space.
Color Shaded(Color color, Vec3 normal) {
    const float lit = Clamp01(glm::dot(normal, glm::normalize(Vec3(-0.4f, 0.6f, -0.7f))));
    // The fourth power keeps the gleam to faces turned almost straight to the light: it is 0.5 at
    // lit = 1 but only about 0.03 at 0.5.
    const float gleam = 0.5f * lit * lit * lit * lit;
    return Lerp(color * (0.65f + 0.35f * lit), kWhite, gleam).WithAlpha(color.a);
}

}  // namespace

bool IsSolid(EParticleLook look) {
    return look == EParticleLook::Gem || look == EParticleLook::Cube;
}

const Texture* TextureOf(EParticleLook look) {
    if (look == EParticleLook::Quad || IsSolid(look)) return nullptr;
    static std::map<EParticleLook, std::shared_ptr<const Texture>> textures;
    // A reference into the static map, so the painted texture is stored there. No entry is ever
    // removed, which keeps the returned pointer good.
    std::shared_ptr<const Texture>& texture = textures[look];
    if (!texture) texture = Paint(look);
    return texture.get();
}

void AddSolid(EParticleLook look, const Particle& shown, Quat view, std::vector<FlatVertex>& vertices) {
    const Vec3 axis = look == EParticleLook::Gem ? Vec3(0.15f, 1, -0.25f) : Vec3(1, 0.8f, 0.5f);
    const Quat turn = glm::angleAxis(glm::radians(shown.angle), glm::normalize(axis));
    for (const Face& face : FacesOf(look)) {
        // The cross product of the diagonals, since an edge of a triangle face may have no length.
        // The solid is turned in the camera's space, and `view` is applied only to the corners,
        // for the world.
        const Vec3 normal = turn * glm::normalize(glm::cross(face[2] - face[0], face[3] - face[1]));
        // The camera looks along +z, so these faces are turned away. Both solids are convex, so
        // the faces left need no sorting among themselves.
        if (normal.z >= 0) continue;
        const Color color = Shaded(shown.color, normal);
        for (const Vec3& corner : face)
            vertices.push_back({shown.position + view * (turn * corner) * shown.size, {}, color});
    }
}

}  // namespace engine
