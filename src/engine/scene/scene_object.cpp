/*
 * Implements the object tree: ownership, activation, lookup by name and poses. A parent owns its
 * children and the scene owns the roots, and Siblings picks the right list from the current
 * parent. Changes to the tree or to the active flag end in RefreshActivation, which wakes or stops
 * the components concerned. World matrices are computed when asked for and marked stale when a
 * local value or the parent changes.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

// Searches breadth first, so a child called "Door" is found before a grandchild of that name. The
// starting object itself is not a candidate.
SceneObject* FindShallowest(const SceneObject& from, std::string_view name) {
    std::vector<const SceneObject*> open{&from};
    for (size_t i = 0; i < open.size(); ++i) {
        for (SceneObject* child : open[i]->Children()) {
            if (child->Name() == name) return child;
            if (!child->Children().empty()) open.push_back(child);
        }
    }
    return nullptr;
}

// An axis that a parent has squashed to nothing cannot be undone; it keeps the value as it is.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    // The mix puts 1 in place of each zero in the divisor: (6, 5, 4) by a scale of (2, 0, 4) is
    // divided by (2, 1, 4) and gives (3, 5, 1).
    return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

}  // namespace

SceneObject::SceneObject() {
    ++Engine::CurrentScene()._objectCount;
}

// Each child removes itself from _children in its own destructor, which is what ends the loop over
// them. Components go last to first, while this object is still in its parent's list.
SceneObject::~SceneObject() {
    Expire();
    while (!_children.empty()) delete _children.back();
    while (!_components.empty()) _components.pop_back();
    std::erase(Siblings(), this);
    --Engine::CurrentScene()._objectCount;
}

// Links the object without activating it or telling the parent, which is left to the caller. The
// layer is copied from the parent once, at creation.
SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent) {
    SceneObject& object = *new SceneObject;
    object._name = std::move(name);
    object._parent = parent;
    if (parent) object._layer = parent->_layer;
    object.Siblings().push_back(&object);
    return object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateDormant(std::move(name), parent);
    object.RefreshActivation();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(ELayer layer) {
    if (std::exchange(_layer, layer) != layer) ++_poseVersion;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActivation();
}

// All that becomes active is created before any of it is enabled. A callback may switch objects again, so each
// component looks at the state as it is when its turn comes.
void SceneObject::RefreshActivation() {
    // Held as Refs, because a callback in the loops below may delete components that are still to
    // come.
    std::vector<Ref<Component>> changed;
    CollectActivationChanges(changed);
    for (const Ref<Component>& component : changed)
        if (component) component->CreateIfActive();
    for (const Ref<Component>& component : changed)
        if (component) component->UpdateRunning();
}

void SceneObject::CollectActivationChanges(std::vector<Ref<Component>>& changed) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // The new state is stored before the children are visited, since they read it from their
    // parent. If it did not change, theirs cannot have changed either, and the subtree is skipped.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components) changed.emplace_back(component.get());
    for (SceneObject* child : _children) child->CollectActivationChanges(changed);
}

// Queues the object once however often it is called; the deletion happens later, in
// Scene::DestroyDoomed.
void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) Engine::CurrentScene()._doomed.emplace_back(this);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : _children) child->Destroy();
}

// A child is doomed through its ancestors without a mark of its own, so moving it elsewhere in
// time saves it.
bool SceneObject::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Engine::CurrentScene()._roots;
}

void SceneObject::Link(SceneObject* parent) {
    // Must come before _parent changes, because Siblings would then return the new list and the
    // old one would keep this object.
    std::erase(Siblings(), this);
    _parent = parent;
    Siblings().push_back(this);
    InvalidatePose();
}

void SceneObject::Notify(void (Component::*callback)()) const {
    for (const auto& component : _components) (component.get()->*callback)();
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    // A cycle would make the walks up and down the tree endless.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot stand under itself", Path()));
    // The world pose is taken before Link, since afterwards the same calls would answer for the
    // new parent. Without keepWorldPose the local values stay and the object moves with its new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    const SceneObject* const former = _parent;
    Link(parent);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? Unscale(scale, parent->WorldScale()) : scale);
    }
    if (former) former->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    Notify(&Component::OnParentChanged);
    // The new parent may differ in activity from the old one. This comes last, so components wake
    // or stop with the tree and pose settled.
    RefreshActivation();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

// The index counts positions with this object taken out: in A B C D, moving A to 2 gives B C A D.
// Values out of range are clamped to the ends.
void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Each part of the path may lie at any depth below the one before. Only the shallowest match of a
// part is followed, so "A/B" gives null if that A has no B, even when a deeper A has one.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    SceneObject* const found = FindShallowest(*this, path.substr(0, slash));
    return found && slash != std::string_view::npos ? found->FindChild(path.substr(slash + 1)) : found;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::exchange(_rotation, rotation) != rotation) InvalidatePose();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidatePose();
}

Quat SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 SceneObject::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // Normalising keeps rounding errors from building up when the rotation is set again and again.
    SetLocalRotation(_parent ? glm::normalize(glm::inverse(_parent->Rotation()) * rotation) : rotation);
}

// Whatever stands under a stale object is stale too, so the walk can stop there.
void SceneObject::InvalidatePose() {
    if (std::exchange(_worldStale, true)) return;
    ++_poseVersion;
    for (SceneObject* child : _children) child->InvalidatePose();
}

const Mat4& SceneObject::WorldMatrix() const {
    // The recursion below refreshes stale ancestors too, so a fresh object never stands under a
    // stale one. InvalidatePose depends on that when it stops early.
    if (!std::exchange(_worldStale, false)) return _world;
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    const Mat4 local(Vec4(axes[0] * _scale.x, 0), Vec4(axes[1] * _scale.y, 0), Vec4(axes[2] * _scale.z, 0),
                     Vec4(_position, 1));
    return _world = _parent ? _parent->WorldMatrix() * local : local;
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    return Vec3(WorldMatrix() * Vec4(localPoint, 1));
}

// Undoes one object at a time from the root down instead of inverting the matrix, which a zero
// scale would make impossible. With position 10, scale 2 and no rotation, a world x of 16 becomes
// (16 - 10) / 2 = 3.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Unscale(glm::inverse(_rotation) * (inParent - _position), _scale);
}

Component& SceneObject::Attach(std::unique_ptr<Component> added) {
    Component& component = *added;
    component._object = this;
    // Injection comes before CreateIfActive, so the component's first callbacks can use its
    // services. A type that is not registered is attached without injection.
    if (const ComponentType* type = Registry::FindComponent(typeid(component)))
        type->inject(component, Engine::CurrentScene().CurrentScope());
    _components.push_back(std::move(added));
    component.CreateIfActive();
    component.UpdateRunning();
    return component;
}

void SceneObject::ThrowMissing(std::string_view component) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), component));
}

}  // namespace engine
