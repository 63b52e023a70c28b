#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/asset_node.h"

namespace engine {

// One parsed asset file.
struct AssetDocument {
    std::string file;
    Json root;

    AssetNode Root() const { return {*this, root}; }
};

}  // namespace engine
