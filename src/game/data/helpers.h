#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/names.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "game/data/prelude.h"

namespace game {

// "{House=3,Park=1}"
template <class Map>
std::string ToDebugString(const Map& map) {
    std::string entries;
    for (const auto& [key, value] : map) {
        if (!entries.empty()) entries += ',';
        if constexpr (std::is_enum_v<typename Map::key_type>)
            entries += fmt::format("{}={}", EnumName(key), value);
        else
            entries += fmt::format("{}={}", key, value);
    }
    return '{' + entries + '}';
}

template <class T>
void Shuffle(std::vector<T>& list, Random& random = Random::Game()) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Range(0, n)], list[n - 1]);
}

// One seed, one order.
template <class T>
void Shuffle(std::vector<T>& list, int seed) {
    Random random(static_cast<std::uint64_t>(seed));
    Shuffle(list, random);
}

// Also on inactive children; nothing for null.
void SetLayerRecursively(SceneObject* object, ELayer layer);

// The ordinal ending of the places 1 to 4; empty for any other number.
std::string GetEnding(int number);

}  // namespace game
