#pragma once

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/player.h"

// What a scenario sees of the game, in forms that are easy to compare.
namespace support {

using Texts = std::vector<std::string>;

// The visible texts with that object name, in drawing order.
inline Texts TextsOf(Player& player, const std::string& name) {
    Texts texts;
    const Json ui = player.Do("ui");
    for (const Json& text : ui["texts"])
        if (text["name"] == name) texts.push_back(text["text"]);
    return texts;
}

inline int CountEnabled(Player& player, const std::string& name) {
    const auto counts = [&](const Json& control) { return control["name"] == name && control["enabled"] == true; };
    return static_cast<int>(std::ranges::count_if(player.Do("ui")["controls"], counts));
}

// The parameters of each event of that name since events were last asked for.
inline std::vector<Json> TakeEvents(Player& player, const std::string& name) {
    std::vector<Json> found;
    const Json answer = player.Do("events");
    for (const Json& event : answer["events"])
        if (event["name"] == name) found.push_back(event["params"]);
    return found;
}

}  // namespace support
