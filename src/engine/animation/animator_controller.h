#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace engine {

// The keys of one property of one object, written as "Path:property": [keys].
struct AnimationTrack {
    // How the keys meet the value that the property had at rest: "position", "position+" or "scale*".
    enum class EMix { Replace, Add, Multiply };

    Vec4 Sample(float time, Vec4 rest) const;

    std::string path;  // below the animator's object; empty for that object itself
    std::string property;
    EMix mix = EMix::Replace;
    Curve curve;
};

void Read(const AssetNode& node, std::vector<AnimationTrack>& tracks);

// One named animation. It ends on its last pose, unless it loops or names the next.
struct AnimationState {
    static void Describe(Fields<AnimationState>& fields);
    void Validate(const AssetNode& node);

    std::vector<AnimationTrack> tracks;
    float length = 0;  // seconds; at least up to the last key
    bool loop = false;
    std::string next;
};

// The settings asset of an Animator: its states and the triggers that lead to them.
struct AnimatorController {
    static void Describe(Fields<AnimatorController>& fields);
    void Validate(const AssetNode& node) const;

    const AnimationState* FindState(std::string_view name) const;

    std::map<std::string, AnimationState, std::less<>> states;
    std::map<std::string, std::string, std::less<>> triggers;  // a state is also triggered by its own name
    std::string start;                                         // entered whenever the animator is enabled
    bool realTime = false;
};

}  // namespace engine
