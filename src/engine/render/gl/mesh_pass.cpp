/*
 * Draws meshes one at a time, each with a shader program compiled for just the features it needs.
 * BeginCamera must come first, since Draw reads the list and shadow map it stores. Draw works out
 * the features, Use finds or compiles the matching program and refreshes its camera values if they
 * are from an earlier camera, and then the values of the item itself are set before its mesh is
 * drawn.
 */
#include "engine/render/gl/mesh_pass.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/lights.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

constexpr size_t kMostLamps = 3;
constexpr double kTimeCycle = 3600;  // seconds; a float that only grew would make slow movement stutter

std::unique_ptr<Program> Compile(std::string_view shader, std::string_view defines) {
    return std::make_unique<Program>("mesh", defines, Assets::ReadFile(fmt::format("shaders/{}.glsl", shader)));
}

// A broken shader is reported once and drawn plain.
std::unique_ptr<Program> CompileOrPlain(std::string_view shader, std::string_view defines) {
    try {
        return Compile(shader, defines);
    } catch (const AssetError& error) {
        Log::Error("[MeshPass] shaders/{}.glsl: {}", shader, error.what());
        // Outside the try's reach: if the plain shader fails too, the error goes on to the caller.
        return Compile("plain", defines);
    }
}

void SetMaterialValues(const Program& program, const Material& material, float presence) {
    program.Set("uColor", material.GetVector("_Color") * Vec4(1, 1, 1, presence));
    program.Set("uGlow", material.GetFloat("_Glow"));
    program.Set("uGloss", material.GetFloat("_Gloss"));
    program.Set("uTextureTransform", Vec4(Vec2(material.GetVector("_Tiling")), material.TextureOffset()));
    // A uniform whose name starts with an underscore is filled from the material value of the same
    // name, so a shader can take a new parameter without a change here.
    for (const auto& [name, uniform] : program.AllUniforms())
        if (name.starts_with('_')) program.Set(name, material.GetVector(name));
}

void SetLampValues(const Program& program, std::span<const Light* const> lamps) {
    program.Set("uLampCount", static_cast<float>(lamps.size()));
    if (lamps.empty()) return;
    std::vector<Vec4> places(lamps.size()), colors(lamps.size());
    for (size_t i = 0; i < lamps.size(); ++i) {
        // The fourth component is the reciprocal of the range, 0.25 for a range of 4. It cannot
        // divide by zero, as LampsNear lets no lamp with a range of 0 through.
        places[i] = {lamps[i]->Object().Position(), 1 / lamps[i]->Range()};
        colors[i] = {lamps[i]->Radiance(), 0};
    }
    program.SetArray("uLampPlaces", places);
    program.SetArray("uLampColors", colors);
}

}  // namespace

float Presence(const DrawList::Item& item) {
    // The material value works as opacity, whatever its name says: 1 shows the item fully and 0
    // hides it. A group alpha of 0.5 with a value of 0.4 gives 0.2.
    return item.context.alpha * Clamp01(item.material->GetFloat("_Transparency"));
}

bool IsSeeThrough(const DrawList::Item& item) {
    // Presence is left out on purpose of this test: the painter lays down depths first for a solid
    // mesh that is merely fading, but not for one found see-through here.
    const Material::Setup& setup = item.material->GetSetup();
    return setup.transparent || setup.additive || item.material->GetColor().a < 1 ||
           item.mesh->Sections()[item.section].translucent;
}

std::string MeshPass::Features::Defines() const {
    std::string defines;
    if (shadows) defines += "#define SHADOWS\n";
    if (textured) defines += "#define TEXTURED\n";
    if (glossy) defines += "#define GLOSSY\n";
    if (additive) defines += "#define ADDITIVE\n";
    if (lamps) defines += fmt::format("#define LAMPS {}\n", kMostLamps);
    return defines;
}

void MeshPass::BeginCamera(const DrawList& list, const ShadowMap* shadows) {
    _list = &list;
    _shadows = shadows;
    // Counts from 1, while a new variant holds 0, so a fresh program is sure to receive its camera
    // values.
    ++_camera;
}

void MeshPass::Draw(const DrawList::Item& item) {
    const Material& material = *item.material;
    const Material::Setup& setup = material.GetSetup();
    // A negative group means the item stands in the world and not under a canvas; only there do
    // shadows and lamps apply.
    const bool inWorld = item.context.group < 0;
    const bool lit = material.GetFloat("_Glow") < 1;
    // The null test must stay first, as the matrix is read from the map. Items wholly outside the
    // map's clip space use the program without shadows.
    const bool shaded = _shadows && inWorld && lit && item.bounds.Transformed(_shadows->Matrix()).Overlaps(kClipSpace);
    // Whatever lamps may reach takes them in a loop of their number, none as often as not: one program fewer, and
    // nothing to prepare in the middle of a jump when a lamp comes on.
    const Program& program = Use(setup.shader, {.shadows = shaded,
                                                .textured = setup.texture != nullptr,
                                                .glossy = material.GetFloat("_Gloss") > 0,
                                                .additive = setup.additive,
                                                .lamps = inWorld && lit});
    if (setup.texture) _uploads.Bind(*setup.texture, true);
    program.Set("uWorld", item.world);
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.world))));
    SetMaterialValues(program, material, Presence(item));
    // The same condition as for the lamps feature above, so the values go to programs compiled
    // with the lamp loop.
    if (inWorld && lit) SetLampValues(program, LampsNear(item.bounds));
    _uploads.DrawMesh(item);
}

const Program& MeshPass::Use(const std::string& shader, Features features) {
    Variant& variant = _variants[{shader, features}];
    if (!variant.program) variant.program = CompileOrPlain(shader, features.Defines());
    variant.program->Use();
    // Uniforms stay with their program, so one pass per camera is enough. The exchange marks the
    // variant as current and yields the camera it held before.
    if (std::exchange(variant.camera, _camera) != _camera) SetCameraValues(*variant.program);
    return *variant.program;
}

void MeshPass::SetCameraValues(const Program& program) const {
    const Camera& camera = _list->Viewer();
    const Lighting& lighting = _list->CurrentLighting();
    program.Set("uViewProjection", _list->ViewProjection());
    // The last component tells the two cases apart: 0 marks a direction, the same for all points,
    // and 1 a position.
    program.Set("uEye", camera.IsOrthographic() ? Vec4(-camera.Forward(), 0) : Vec4(camera.Object().Position(), 1));
    // Wrapped before it is narrowed to float: 3601.5 seconds become 1.5.
    program.Set("uTime", static_cast<float>(std::fmod(Time::Now(), kTimeCycle)));
    program.Set("uToSun", -glm::normalize(lighting.sunDirection));
    program.Set("uSun", lighting.sun.ToVec4());
    program.Set("uSkyLight", lighting.sky.ToVec4());
    program.Set("uGroundLight", lighting.ground.ToVec4());
    program.Set("uHaze", lighting.haze.ToVec4());
    // Start and reciprocal length: haze from 20 to 70 gives (20, 0.02). The floor of 0.01 keeps an
    // empty range from dividing by zero.
    program.Set("uHazeRange",
                Vec2(lighting.hazeRange.x, 1 / std::max(lighting.hazeRange.y - lighting.hazeRange.x, 0.01f)));
    if (!_shadows) return;
    program.SetTextureUnit("uShadowMap", ShadowMap::kTextureUnit);
    program.Set("uShadowMatrix", _shadows->Matrix());
    program.Set("uShadowTexel", _shadows->TexelMetres());
    program.Set("uShadowStep", 1.0f / ShadowMap::kSize);
}

std::vector<const Light*> MeshPass::LampsNear(const Bounds& bounds) const {
    std::vector<const Light*> lamps;
    for (const Light* lamp : _list->Lights()) {
        const Vec3 position = lamp->Object().Position();
        const Bounds reach{position - lamp->Range(), position + lamp->Range()};
        // Clamping finds the point of the box nearest the lamp. A lamp at x = 5 with range 4
        // touches a box that ends at x = 2, as 3 is less than 4.
        const bool touches = glm::distance(position, glm::clamp(position, bounds.min, bounds.max)) < lamp->Range();
        // The first three that qualify in list order are taken, not the nearest. Lamps whose reach
        // lies out of view use up no place.
        if (touches && lamps.size() < kMostLamps && !reach.Projected(_list->ViewProjection()).IsEmpty())
            lamps.push_back(lamp);
    }
    return lamps;
}

}  // namespace engine::gl
