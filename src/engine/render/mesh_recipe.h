#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/assets.h"

namespace engine {

// Builds a mesh from its recipe (docs/rendering.md): a shape, a list of shapes, or the name of a MeshRecipe file.
void Read(const AssetNode& node, Asset<const Mesh>& mesh);

}  // namespace engine
