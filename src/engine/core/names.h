#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// The names of types and enumerators, taken from the compiler so that no list is kept by hand.
namespace engine {

struct Enumerator {
    int value;
    std::string_view name;
};

namespace detail {

inline constexpr int kFirstEnumerator = -1;
inline constexpr int kEnumeratorRange = 128;

template <auto... Values>
constexpr const char* ValuesSignature() {
    return __PRETTY_FUNCTION__;
}

template <class T>
constexpr const char* TypeSignature() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
constexpr const char* EnumSignature(std::integer_sequence<int, Offsets...>) {
    return ValuesSignature<static_cast<E>(Offsets + kFirstEnumerator)...>();
}

std::vector<Enumerator> ParseEnumerators(std::string_view signature);
std::string_view ParseTypeName(std::string_view signature);

}  // namespace detail

// Without its namespace.
template <class T>
std::string_view TypeName() {
    return detail::ParseTypeName(detail::TypeSignature<T>());
}

// The declared values of an int-based scoped enumeration, ascending. They must lie between -1 and 126.
template <class E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> all =
        detail::ParseEnumerators(detail::EnumSignature<E>(std::make_integer_sequence<int, detail::kEnumeratorRange>{}));
    return all;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& each : Enumerators<E>()) values.push_back(static_cast<E>(each.value));
    return values;
}

// Empty for a value that is not declared.
template <class E>
std::string_view EnumName(E value) {
    for (const Enumerator& each : Enumerators<E>())
        if (each.value == static_cast<int>(value)) return each.name;
    return {};
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& each : Enumerators<E>())
        if (each.name == name) return static_cast<E>(each.value);
    return std::nullopt;
}

}  // namespace engine
