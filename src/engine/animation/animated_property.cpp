/*
 * Resolves the property names of animation assets to a getter and a setter on a concrete object.
 * Static Animatable objects put their binders into one table at program start, and Bind later
 * tries those under the name until one fits the object. A channel suffix is cut off before the
 * lookup and put back as a wrapper around the whole property.
 */
#include "engine/animation/animated_property.h"

#include <map>
#include <string>

#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// A static inside the function is built on first use, so registrations from other files work in
// whatever order their static objects are constructed. Equal names keep their order of insertion.
std::multimap<std::string, AnimatedProperty::Binder, std::less<>>& Binders() {
    static std::multimap<std::string, AnimatedProperty::Binder, std::less<>> binders;
    return binders;
}

// Takes ".x", ".y", ".z" or ".a" off the name.
std::optional<int> TakeChannel(std::string_view& name) {
    if (name.size() < 2 || name[name.size() - 2] != '.') return std::nullopt;
    // "position.y" gives channel 1 and leaves "position". Alpha is 3, the fourth channel of a
    // colour. An unknown letter leaves the name whole, so the lookup then fails.
    const size_t channel = std::string_view("xyza").find(name.back());
    if (channel == std::string_view::npos) return std::nullopt;
    name.remove_suffix(2);
    return static_cast<int>(channel);
}

// The single value travels in x, whichever channel it is meant for. Writing reads all channels
// first, so the others keep their current values: 5 on channel 1 turns (1, 2, 3) into (1, 5, 3).
// The property is captured by copy and so outlives the Bind call.
AnimatedProperty OneChannel(const AnimatedProperty& whole, int channel) {
    return {[whole, channel] { return Vec4(whole.get()[channel]); },
            [whole, channel](Vec4 value) {
                Vec4 channels = whole.get();
                channels[channel] = value.x;
                whole.set(channels);
            }};
}

const Animatable<SceneObject> position("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
const Animatable<SceneObject> rotation("rotation", &SceneObject::LocalEuler, &SceneObject::SetLocalEuler);
const Animatable<SceneObject> scale("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale);
const Animatable<SceneObject> active("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive);

// The lambdas keep the bare pointer, so value must be a string literal or live as long.
Animatable<MeshRenderer> MaterialFloat(std::string_view name, const char* value) {
    return {name, [value](MeshRenderer& renderer) { return renderer.OwnMaterial().GetFloat(value); },
            [value](MeshRenderer& renderer, float to) { renderer.OwnMaterial().SetFloat(value, to); }};
}

const Animatable<MeshRenderer> glow = MaterialFloat("glow", "_Glow");
const Animatable<MeshRenderer> transparency = MaterialFloat("transparency", "_Transparency");
const Animatable<MeshRenderer> blendWeight("blendWeight", &MeshRenderer::BlendWeight, &MeshRenderer::SetBlendWeight);
const Animatable<MeshRenderer> color(
    "color", [](MeshRenderer& renderer) { return renderer.OwnMaterial().GetColor(); },
    [](MeshRenderer& renderer, Color to) { renderer.OwnMaterial().SetColor(to); });

}  // namespace

void AnimatedProperty::Register(std::string_view name, Binder binder) {
    Binders().emplace(name, std::move(binder));
}

// Needs no object, so a name can be checked ahead of binding. True does not promise that Bind
// succeeds, as the object may lack the component.
bool AnimatedProperty::IsKnown(std::string_view name) {
    TakeChannel(name);
    return Binders().contains(name);
}

std::optional<AnimatedProperty> AnimatedProperty::Bind(SceneObject& object, std::string_view name) {
    const std::optional<int> channel = TakeChannel(name);
    // A binder returns nothing when the object lacks its component, and the next one under the
    // same name gets its turn.
    for (auto [each, end] = Binders().equal_range(name); each != end; ++each)
        if (const auto property = each->second(object)) return channel ? OneChannel(*property, *channel) : *property;
    return std::nullopt;
}

}  // namespace engine
