/*
 * Writes a small level around one prop, provides it as an asset, loads it through the player and
 * gives back the prop's object.
 */
#include "playtest/prop_range.h"

#include <fmt/core.h>

#include "engine/scene/assets.h"
#include "game/play/world/room_def.h"
#include "game/play/world/world_control.h"

namespace playtest {
namespace {

constexpr float kPropX = 3.5f;
constexpr float kJump = 2.28f;  // metres, on the level

// Doubled braces come out of fmt as single ones. {4} is pasted in as it is, so it must be JSON
// text.
constexpr std::string_view kLevel = R"({{
  "template": "rooms/base/level", "with": {{"id": "{0}", "length": 24}},
  "overrides": {{"Spawn": {{"position": [{1}, {2}, 0]}}}},
  "children": [
    {{"template": "props/parts/platform", "with": {{"width": 0.5}}, "position": [{1}, {2}, 0]}},
    {{"name": "Prop", "template": "{3}", "with": {4}, "position": [{5}, 0, 0]}}
  ]
}})";

}  // namespace

engine::SceneObject& PropRange::Load(Player& player) const {
    // A new name for each load keeps the levels apart and lets the loop below find its own room.
    static int loaded = 0;
    const std::string name = fmt::format("prop_range_{}", ++loaded);
    const std::string asset = prop.find('/') == std::string::npos ? "props/" + prop : prop;
    // With offset 0 the start is at 3.5 - 2.28 = 1.22; with 0.5 it is at 1.72, and the same jump
    // ends at 4.0.
    engine::Assets::Provide(name, fmt::format(kLevel, name, kPropX + offset - kJump, height, asset, with, kPropX));
    player.Do("load room " + name);
    player.Wait(0.7);
    for (const auto& room : game::WorldControl::Instance->Rooms())
        if (room->Id() == name) return *room->Object().FindChild("Prop");
    throw std::runtime_error("the level was not built");
}

}  // namespace playtest
