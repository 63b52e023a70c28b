#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace game {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return std::ranges::find(list, item) != list.end();
}

// Appends the item unless the list holds it already; true when it did.
template <class T>
bool AddOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (Contains(list, item)) return false;
    list.push_back(item);
    return true;
}

// Looks a key up without adding it.
template <class Map>
typename Map::mapped_type ValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : typename Map::mapped_type{};
}

}  // namespace game
