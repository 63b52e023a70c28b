#pragma once

#include <functional>
#include <utility>

namespace game {

// Calls the callback unless it is empty.
template <class... Parameters, class... Args>
void Call(const std::function<void(Parameters...)>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace game
