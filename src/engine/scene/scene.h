#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scope.h"

namespace engine {

// A component of a scene file that fills the scene's scope. It runs before any Construct of that scene.
class Installer : public Component {
public:
    virtual void InstallBindings(Scope& scope) = 0;
};

// A scene load that was asked for.
class SceneLoad {
public:
    bool IsDone() const { return *_done; }

private:
    friend class Scene;
    std::shared_ptr<bool> _done = std::make_shared<bool>(false);
};

// All live objects, and the scope of the loaded scene file.
class Scene {
public:
    explicit Scene(Scope& applicationScope);
    ~Scene();

    // Replaces all but the objects kept across scenes with the template "scenes/<name>". Never from inside a frame.
    void Load(std::string_view name);
    // The same, at the end of the frame.
    SceneLoad LoadAsync(std::string name);
    Event<> Loaded;

    // The loaded scene's scope; the application's while there is none.
    Scope& CurrentScope() const { return _scope ? *_scope : _applicationScope; }

    std::span<SceneObject* const> Roots() const { return _roots; }
    int ObjectCount() const { return _objectCount; }
    SceneObject* FindObject(std::string_view path) const;

    // The first in hierarchy order, active or not. It walks the whole scene.
    template <class T>
    T* Find() const {
        for (const SceneObject* root : _roots)
            if (T* found = root->FindInChildren<T>()) return found;
        return nullptr;
    }

private:
    friend class Engine;
    friend class Component;
    friend class SceneObject;
    friend class TemplateBuilder;
    using Callers = std::vector<Ref<Component>>;

    void RunFirstFrames();
    void RunPhysicsStepCallbacks();
    void RunFrameCallbacks();
    void RunAfterFrameCallbacks();
    void FinishFrame();
    void Unload(bool keepPersistent);
    void DestroyDoomed();
    static void Delete(SceneObject& object);
    static void Run(Callers& callers, void (Component::*callback)(), bool Component::*wanted);

    Scope& _applicationScope;
    std::unique_ptr<Scope> _scope;
    std::vector<SceneObject*> _roots;  // owned
    std::vector<Ref<SceneObject>> _doomed;
    Callers _awaitingFirstFrame;
    Callers _physicsStepCallers;
    Callers _frameCallers;
    Callers _afterFrameCallers;
    std::optional<std::pair<std::string, SceneLoad>> _pendingLoad;
    int _objectCount = 0;
};

}  // namespace engine
