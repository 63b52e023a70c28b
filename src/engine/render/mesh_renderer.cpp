/*
 * Draws a mesh section by section and hands out the materials it is drawn with. Material 0 is
 * _material, and material n from 1 on is entry n - 1 of _moreMaterials; an instance in
 * _ownMaterials is shown in place of the shared one. Slots are made when first needed, and the
 * blended mesh is made in Draw and dropped when the mesh or the weight changes.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_recipe.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<MeshRenderer> registered;

template <class T>
T& GrownTo(std::vector<T>& slots, int index) {
    // Index 2 in an empty list makes three entries. Growing may move them, so a reference to an
    // earlier slot no longer holds.
    if (std::ssize(slots) <= index) slots.resize(static_cast<size_t>(index) + 1);
    return slots.at(static_cast<size_t>(index));
}

}  // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Add("mesh", &MeshRenderer::_mesh)
        .Add("material", &MeshRenderer::_material)
        .Add("moreMaterials", &MeshRenderer::_moreMaterials)
        .Add("castsShadow", &MeshRenderer::_castsShadow)
        .Add("blendWeight", &MeshRenderer::_blendWeight);
}

void MeshRenderer::SetMesh(Asset<const Mesh> mesh) {
    _mesh = std::move(mesh);
    _blended = nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    return _mesh ? _mesh->Extent().Transformed(Object().WorldMatrix()) : Bounds{};
}

int MeshRenderer::MaterialCount() const {
    int count = 1;
    if (_mesh)
        for (const Mesh::Section& section : _mesh->Sections()) count = std::max(count, section.material + 1);
    // Goes by the highest index, not by how many are in use: materials 0 and 3 give 4.
    return count;
}

Asset<Material>& MeshRenderer::SharedSlot(int index) {
    Asset<Material>& slot = index == 0 ? _material : GrownTo(_moreMaterials, index - 1);
    if (!slot) slot = std::make_shared<Material>();
    return slot;
}

Material& MeshRenderer::SharedMaterial(int index) {
    return *SharedSlot(index);
}

void MeshRenderer::SetSharedMaterial(Asset<Material> material, int index) {
    SharedSlot(index) = std::move(material);
    // The old instance follows the former material and would go on hiding the new one.
    if (index < std::ssize(_ownMaterials)) _ownMaterials[index] = nullptr;
}

Material& MeshRenderer::OwnMaterial(int index) {
    std::unique_ptr<Material>& own = GrownTo(_ownMaterials, index);
    if (!own) own = std::make_unique<Material>(SharedSlot(index));
    return *own;
}

const Material& MeshRenderer::ShownMaterial(int index) {
    return index < std::ssize(_ownMaterials) && _ownMaterials[index] ? *_ownMaterials[index] : SharedMaterial(index);
}

void MeshRenderer::SetBlendWeight(float weight) {
    if (weight != _blendWeight) _blended = nullptr;
    _blendWeight = weight;
}

void MeshRenderer::Draw(DrawList& list) {
    if (!_mesh) return;
    // A weight of 25 is a ratio of 0.25; at 0 this is the mesh itself, not a copy.
    if (!_blended) _blended = _mesh->Blended(_blendWeight / 100);
    int index = 0;
    // `index` is the section's place in the mesh, which is not the same as its material.
    for (const Mesh::Section& section : _blended->Sections())
        list.AddMesh(*_blended, index++, ShownMaterial(section.material), Object().WorldMatrix(), _castsShadow);
}

}  // namespace engine
