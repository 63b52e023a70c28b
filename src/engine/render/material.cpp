/*
 * Stores and looks up the named values of a material, and reads a material from an asset. A lookup
 * tries the material's own values, then its source, then the defaults, so an instance holds no
 * more than what was set on it. Reading settles the shader first, since the shader's text decides
 * which further names are accepted.
 */
#include "engine/render/material.h"

#include "engine/render/texture.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<Material> registered;

constexpr std::string_view kOneByDefault[] = {"_Color", "_Transparency", "_Tiling"};
// These get their zero from the fallback in GetVector, as unknown names do; the list is here so
// that IsStandard accepts them with any shader.
constexpr std::string_view kZeroByDefault[] = {"_Glow", "_Gloss", "_Offset"};

bool IsStandard(std::string_view name) {
    return std::ranges::count(kOneByDefault, name) + std::ranges::count(kZeroByDefault, name) > 0;
}

// A colour, a number, or a list of up to four numbers.
Vec4 ReadValue(const AssetNode& node) {
    // A single number fills all four places, so 0.5 gives (0.5, 0.5, 0.5, 0.5), while the list [2,
    // 3] gives (2, 3, 0, 0).
    if (node.IsNumber()) return Vec4(static_cast<float>(node.AsNumber()));
    if (node.IsText()) {
        Color color;
        Read(node, color);
        return color.ToVec4();
    }
    const std::vector<AssetNode> items = node.Items();
    if (items.size() > 4) node.Fail("expected at most four numbers");
    Vec4 value(0);
    for (size_t i = 0; i < items.size(); ++i) Read(items[i], value[static_cast<int>(i)]);
    return value;
}

std::string ShaderSource(const AssetNode& material, std::string_view shader) {
    const std::string file = fmt::format("shaders/{}.glsl", shader);
    if (!Assets::FindFile(file)) material.Fail(fmt::format("there is no shader \"{}\"", shader));
    return Assets::ReadFile(file);
}

}  // namespace

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = std::ranges::find(_values, name, &Value::name);
    if (found != _values.end()) return found->value;
    // Asked anew at each lookup, so a later change to the source shows in its instances.
    if (_source) return _source->GetVector(name);
    return Vec4(std::ranges::count(kOneByDefault, name) > 0 ? 1.0f : 0.0f);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    const auto found = std::ranges::find(_values, name, &Value::name);
    if (found != _values.end())
        found->value = value;
    else
        _values.push_back({std::string(name), value});
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

void Read(const AssetNode& node, Material& material) {
    Material::Setup& setup = material._setup;
    if (const auto shader = node.Find("shader")) Read(*shader, setup.shader);
    const std::string source = ShaderSource(node, setup.shader);
    // A name of the shader's own must stand in its source between a space and a semicolon, as at
    // the end of a declaration. A misspelt one therefore fails here.
    for (const auto& [name, member] : node.Members()) {
        if (name == "texture")
            Read(member, setup.texture);
        else if (name == "transparent")
            Read(member, setup.transparent);
        else if (name == "additive")
            Read(member, setup.additive);
        else if (IsStandard(name) || (name.starts_with('_') && source.find(fmt::format(" {};", name)) != source.npos))
            material.SetVector(name, ReadValue(member));
        else if (name != "shader" && name != "type")
            member.Fail(fmt::format("a material with the shader \"{}\" has no \"{}\"", setup.shader, name));
    }
}

}  // namespace engine
