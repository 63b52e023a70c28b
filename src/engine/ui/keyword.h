#pragma once

#include <span>

#include "engine/core/names.h"

namespace engine {

class AssetNode;

int ReadKeyword(const AssetNode& node, std::span<const Enumerator> all);

// Layouts write an enumerator such as TopLeft as "top-left".
template <class E>
E ReadKeyword(const AssetNode& node) {
    return static_cast<E>(ReadKeyword(node, Enumerators<E>()));
}

}  // namespace engine
