/*
 * Draws the depths of the shadow casters as seen along the sun's direction, and redraws as little
 * as it can. Update computes the sun's matrix and a sorted list of footprints, and compares both
 * with those of the last call. A new matrix means one patch over the whole map; otherwise
 * ChangedPatches finds the patches and Redraw clears and fills each one.
 */
#include "engine/render/gl/shadow_map.h"

#include <bit>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/gl/target.h"
#include "engine/render/lights.h"
#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

constexpr float kStepTexels = 64;  // whole texels, so that shadows do not shimmer when the region moves
// Beyond that many, redrawing the whole map costs less: each patch draws again every caster that it overlaps. Eight
// keep apart what moves in the busiest rooms, such as three spinning stars, a fan and the bottle.
constexpr size_t kMostPatches = 8;

// Skewed so that edges along x and along y, which most furniture has, follow the map's rows and columns and throw
// shadows without steps. That cannot be had from a sun that stands almost in the play plane.
Mat4 SunView(Vec3 along) {
    if (std::abs(along.z) < 0.3f) return glm::lookAtLH(Vec3(0), along, Vec3(0, 0, 1));
    // Right has no y part and up has no x part, so an edge along y stays in one column and an edge
    // along x in one row. Both are square to the sun but not to each other. As along.z nears 0,
    // both turn towards the z axis and the map would collapse, hence the other view above.
    const Vec3 right = glm::normalize(glm::cross(Vec3(0, 1, 0), along));
    const Vec3 up = glm::normalize(glm::cross(along, Vec3(along.z, 0, 0)));
    return glm::transpose(glm::mat3(right, up, along));
}

Mat4 SunMatrix(const Camera& camera, const Lighting& lighting, float texelMetres) {
    const Mat4 view = SunView(glm::normalize(lighting.sunDirection));
    const Vec3 focus = camera.Object().Position() + camera.Forward() * lighting.shadowFocus;
    // With a radius of 8 m, a texel is 16 / 1024 m and a step is 1 m: a focus at 12.3 rounds to
    // 12, and stays there until it passes 12.5. Until then the matrix comes out exactly equal,
    // which Update relies on.
    const float step = kStepTexels * texelMetres;
    const Vec3 center = glm::round(Vec3(view * Vec4(focus, 1)) / step) * step;
    const Vec3 reach = Vec3(1, 1, 2) * lighting.shadowRadius;
    const Vec3 min = center - reach, max = center + reach;
    return glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * view;
}

}  // namespace

// The area takes no part: footprints that differ only there count as the same.
bool ShadowMap::Footprint::operator<(const Footprint& other) const {
    return std::tie(mesh, section, world) < std::tie(other.mesh, other.section, other.world);
}

ShadowMap::ShadowMap() {
    glActiveTexture(GL_TEXTURE0 + kTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _depths);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Uploads::Bind binds to the active unit and expects it to be unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depths, 0);
}

void ShadowMap::Update(const DrawList& list, std::span<const DrawList::Item* const> casters, Uploads& uploads) {
    _texelMetres = 2 * list.CurrentLighting().shadowRadius / kSize;
    // The matrix starts as zeros, which no sun matrix equals, so the first call draws the whole
    // map.
    const Mat4 before = std::exchange(_matrix, SunMatrix(list.Viewer(), list.CurrentLighting(), _texelMetres));

    std::vector<Footprint> footprints;
    for (const DrawList::Item* item : casters) {
        const Bounds area = item->bounds.Transformed(_matrix).Intersection(kClipSpace);
        if (!area.IsEmpty())
            footprints.push_back(
                {item->mesh->Id(), item->section, std::bit_cast<std::array<float, 16>>(item->world), area});
    }
    // The set difference in ChangedPatches needs both lists in this order.
    std::sort(footprints.begin(), footprints.end());
    const std::vector<Bounds> patches = _matrix == before ? ChangedPatches(footprints) : std::vector{kClipSpace};
    _footprints = std::move(footprints);
    // When nothing changed, no GL state has been touched, and the framebuffer bound before stays
    // bound.
    if (patches.empty()) return;

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, kSize, kSize);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL})
        glEnable(capability);
    // Clearing the depths obeys this mask too.
    glDepthMask(GL_TRUE);
    // Pushes the stored depths away from the sun, more on steep slopes, so that a lit surface does
    // not shadow itself.
    glPolygonOffset(1.5f, 4);
    _program.Use();
    for (const Bounds& patch : patches) Redraw(patch, casters, uploads);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

std::vector<Bounds> ShadowMap::ChangedPatches(const std::vector<Footprint>& footprints) const {
    std::vector<Footprint> changed;
    // Something that moved is in the result twice, with its old place and its new one, so that the
    // old shadow is wiped as well. What stood still cancels out.
    std::set_symmetric_difference(footprints.begin(), footprints.end(), _footprints.begin(), _footprints.end(),
                                  std::back_inserter(changed));
    std::vector<Bounds> patches;
    for (Footprint& footprint : changed) {
        // A clear wipes the full depth of a patch, so areas are compared and merged by x and y
        // alone.
        footprint.area.min.z = -1;
        footprint.area.max.z = 1;
        const auto near = std::ranges::find_if(patches, [&](const Bounds& p) { return p.Overlaps(footprint.area); });
        if (near != patches.end())
            near->Add(footprint.area);
        else
            patches.push_back(footprint.area);
    }
    return patches.size() <= kMostPatches ? patches : std::vector{kClipSpace};
}

void ShadowMap::Redraw(const Bounds& patch, std::span<const DrawList::Item* const> casters, Uploads& uploads) const {
    const Bounds covered = ScissorTo(patch, {kSize, kSize});
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const DrawList::Item* item : casters) {
        // Tested against the rounded patch, since the clear wiped exactly those texels and a
        // caster at its rim must be drawn back.
        if (!item->bounds.Transformed(_matrix).Overlaps(covered)) continue;
        _program.Set("uTransform", _matrix * item->world);
        uploads.DrawMesh(*item);
    }
}

}  // namespace engine::gl
