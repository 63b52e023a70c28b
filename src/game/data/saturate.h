#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace game {

// a + b, stopping at the ends of the type's range. The numbers of a saved game come from outside and may be anything.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    using Limits = std::numeric_limits<T>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

// Toward zero, stopping at the ends of the range; 0 for what is not a number.
constexpr int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max()) return Limits::max();
    if (value <= Limits::min()) return Limits::min();
    return value > Limits::min() ? static_cast<int>(value) : 0;
}

}  // namespace game
