#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/names.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
struct Blueprint;

// The layers that cameras and physics tell apart. Templates name them as they are written here.
enum class ELayer { Default, Ground, IgnoreCollision, UI, Overlay, Background, Bottle, Debris };

// A node of the scene: a name, a pose relative to its parent, components and children.
class SceneObject final : public Tracked {
public:
    // An empty, active object.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    ELayer Layer() const { return _layer; }
    void SetLayer(ELayer layer);

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }  // itself and all above it
    void SetActive(bool active);

    // At the end of the frame, with the children that it has then.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const;  // itself or one above it
    // A root object that survives scene loads.
    void KeepAcrossScenes() { _persistent = true; }

    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    // Copy the list before a loop that adds, moves or reorders children.
    std::span<SceneObject* const> Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void SetAsLastSibling();
    bool IsWithin(const SceneObject& ancestor) const;  // true for itself too
    // "Name" is the shallowest descendant of that name; "A/B" looks for B below that A.
    SceneObject* FindChild(std::string_view path) const;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;  // the product of the scales, exact while no rotation skews it
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Differs from an earlier reading when the world pose, the parent or the layer may have changed since.
    uint32_t PoseVersion() const {
        if (_worldStale) WorldMatrix();
        return _poseVersion;
    }

    // A registered component gets its Construct; then it is created and enabled if the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // T may be a base class or an interface. Searches include inactive objects and begin with this one.
    template <class T>
    T* Find() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(TypeName<T>());
    }
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return _parent ? _parent->FindInParents<T>() : nullptr;
    }
    template <class T>
    T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (const SceneObject* child : _children)
            if (T* found = child->FindInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren() {
        std::vector<Ref<T>> all;
        Visit([&](const SceneObject& object) {
            for (const auto& component : object._components)
                if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
        });
        return all;
    }

    // This object and all below it, parents first. The visitor must not change the hierarchy.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (SceneObject* child : _children) child->Visit(visitor);
    }

private:
    friend class Scene;
    friend class TemplateBuilder;
    friend SceneObject& Clone(const SceneObject&, SceneObject*);

    SceneObject();
    static SceneObject& CreateDormant(std::string name, SceneObject* parent);
    Component& Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Notify(void (Component::*callback)()) const;
    void InvalidatePose();
    void RefreshActivation();
    void CollectActivationChanges(std::vector<Ref<Component>>& changed);
    [[noreturn]] void ThrowMissing(std::string_view component) const;

    std::string _name;
    std::string _tag;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;  // owned
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Blueprint> _blueprint;

    Vec3 _position{0};
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable bool _worldStale = true;
    uint32_t _poseVersion = 1;

    ELayer _layer = ELayer::Default;
    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
    bool _persistent = false;
};

}  // namespace engine
