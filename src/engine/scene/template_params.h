#pragma once

#include <optional>

#include "engine/scene/asset_node.h"

namespace engine {

// A copy of a template file in which every "$..." text is worked out, from the file's "params" and a user's "with".
Json ApplyParams(const AssetNode& root, const std::optional<AssetNode>& with);

}  // namespace engine
