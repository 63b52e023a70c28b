#pragma once

#include <memory>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

// Shows a mesh at its object. A material that the template does not give is plain white.
class MeshRenderer : public Component, public IDrawable {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    const Asset<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Asset<const Mesh> mesh);
    Bounds WorldBounds() const;

    int MaterialCount() const;
    // The material as the template names it: a change shows on everything that uses it.
    Material& SharedMaterial(int index = 0);
    // Also drops this renderer's own instance.
    void SetSharedMaterial(Asset<Material> material, int index = 0);
    // This renderer's own instance, made when it is first asked for.
    Material& OwnMaterial(int index = 0);

    // How far the mesh has turned into its blend shape, 0 to 100.
    float BlendWeight() const { return _blendWeight; }
    void SetBlendWeight(float weight);

    void Draw(DrawList& list) override;

private:
    Asset<Material>& SharedSlot(int index);
    const Material& ShownMaterial(int index);

    Asset<const Mesh> _mesh;
    Asset<Material> _material;
    std::vector<Asset<Material>> _moreMaterials;  // from index 1 on
    bool _castsShadow = true;
    float _blendWeight = 0;

    std::vector<std::unique_ptr<Material>> _ownMaterials;
    Asset<const Mesh> _blended;  // made when it is drawn
};

}  // namespace engine
