#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

namespace playtest {

struct VisibleText {
    engine::Ref<engine::SceneObject> object;
    std::string text;
    engine::Vec2 middle;  // of its visible part, in logical pixels
};

// Something that answers to a finger.
struct VisibleControl {
    // Whether a finger at that point would land on it.
    bool IsReachedAt(engine::Vec2 point) const;
    // Whether a tap there now would be taken as aimed at what it hits, which has not only just come on screen.
    bool HasSettledAt(engine::Vec2 point) const;

    engine::Ref<engine::SceneObject> object;
    std::vector<VisibleText> labels;
    bool enabled;
    engine::Vec2 middle;
};

// What a player can see of the canvases, back to front.
struct VisibleUi {
    static VisibleUi Read();

    std::vector<VisibleText> texts;
    std::vector<VisibleControl> controls;
};

}  // namespace playtest
