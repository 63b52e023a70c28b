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

}  // namespace game
