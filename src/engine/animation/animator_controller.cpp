/*
 * Reads the states of an animator from an asset and samples their tracks. Each member name under
 * "tracks" is split into path, property and mix, and its value becomes the curve. The Validate
 * methods then settle the lengths and refuse names that lead to no state.
 */
#include "engine/animation/animator_controller.h"

#include "engine/animation/animated_property.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<AnimatorController> registered;

AnimationTrack ReadTrack(std::string_view name, const AssetNode& keys) {
    AnimationTrack track;
    // The sign goes first, as the property name must be bare for IsKnown. "Lid:scale*" becomes
    // Multiply and "Lid:scale", then the path "Lid" and the property "scale".
    if (name.ends_with('+') || name.ends_with('*')) {
        track.mix = name.ends_with('+') ? AnimationTrack::EMix::Add : AnimationTrack::EMix::Multiply;
        name.remove_suffix(1);
    }
    if (const size_t colon = name.rfind(':'); colon != std::string_view::npos) {
        track.path = name.substr(0, colon);
        name.remove_prefix(colon + 1);
    }
    if (!AnimatedProperty::IsKnown(name)) keys.Fail(fmt::format("\"{}\" cannot be animated", name));
    track.property = name;
    Read(keys, track.curve);
    if (track.curve.IsEmpty()) keys.Fail("a track needs a key");
    return track;
}

}  // namespace

Vec4 AnimationTrack::Sample(float time, Vec4 rest) const {
    const Vec4 value = curve.EvaluateAll(time);
    // With a rest of 2 and a key value of 3, Replace gives 3, Add 5 and Multiply 6.
    return mix == EMix::Add ? rest + value : mix == EMix::Multiply ? rest * value : value;
}

void Read(const AssetNode& node, std::vector<AnimationTrack>& tracks) {
    tracks.clear();
    for (const auto& [name, keys] : node.Members()) tracks.push_back(ReadTrack(name, keys));
}

void AnimationState::Describe(Fields<AnimationState>& fields) {
    using T = AnimationState;
    fields.Add("tracks", &T::tracks).Add("length", &T::length).Add("loop", &T::loop).Add("next", &T::next);
}

void AnimationState::Validate(const AssetNode& node) {
    // Only ever raises the length: a last key at 1.5 turns 1 into 1.5 but leaves 2 alone.
    for (const AnimationTrack& track : tracks) length = std::max(length, track.curve.EndTime());
    if (loop && length <= 0) node.Fail("a loop needs a length");
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    using T = AnimatorController;
    fields.Add("states", &T::states).Add("triggers", &T::triggers).Add("start", &T::start);
    fields.Add("realTime", &T::realTime);
}

void AnimatorController::Validate(const AssetNode& node) const {
    const auto check = [&](const std::string& name) {
        // An empty name passes, since `start` and `next` may be left out.
        if (!name.empty() && !FindState(name)) node.Fail(fmt::format("there is no state \"{}\"", name));
    };
    check(start);
    for (const auto& [name, state] : states) check(state.next);
    for (const auto& [trigger, state] : triggers) check(state);
}

// The pointer leads into the map, so it holds only as long as that entry does; Animator keeps it
// while the state plays.
const AnimationState* AnimatorController::FindState(std::string_view name) const {
    const auto found = states.find(name);
    return found == states.end() ? nullptr : &found->second;
}

}  // namespace engine
