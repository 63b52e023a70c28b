/*
 * Runs the life of a scene: loading, the callbacks of each frame, and deletion. New components
 * wait for RunFirstFrames, which enters them in the three caller lists that the later phases walk.
 * Destroying an object only queues it; FinishFrame deletes what is queued and then carries out a
 * requested load, when no frame callback is on the stack. The lists hold Refs and are checked at
 * each use, since a callback may remove what comes after it.
 */
#include "engine/scene/scene.h"

#include "engine/scene/template_builder.h"

namespace engine {

Scene::Scene(Scope& applicationScope) : _applicationScope(applicationScope) {}

Scene::~Scene() = default;

void Scene::Load(std::string_view name) {
    // Read before Unload, so a blueprint that throws here leaves the current scene standing.
    const std::shared_ptr<const Blueprint> blueprint = Blueprint::Load(fmt::format("scenes/{}", name));
    Unload(true);
    _scope = std::make_unique<Scope>(&_applicationScope);
    TemplateBuilder builder(blueprint);
    // Bindings must be complete before the builder injects, and injection comes before activation,
    // so components wake with their services in place.
    for (const Ref<Installer>& installer : builder.Root().FindAllInChildren<Installer>())
        installer->InstallBindings(*_scope);
    _scope->CreateAtOnceBindings();
    builder.Inject(*_scope);
    builder.Activate(nullptr);
    Loaded.RaiseGuarded();
}

// Requests made before the load starts share one SceneLoad, and the last name wins: asking for "A"
// and then "B" loads only "B", and both handles become done together.
SceneLoad Scene::LoadAsync(std::string name) {
    if (!_pendingLoad) _pendingLoad.emplace();
    _pendingLoad->first = std::move(name);
    return _pendingLoad->second;
}

// Objects go before the scope, since they use its services to the last.
void Scene::Unload(bool keepPersistent) {
    const auto leaves = [&](const SceneObject* root) { return !keepPersistent || !root->_persistent; };
    // Callbacks run by DestroyDoomed may leave new roots behind, hence the repeat. Destroy only
    // marks, so _roots does not change during the inner loop.
    while (std::ranges::any_of(_roots, leaves)) {
        for (SceneObject* root : _roots)
            if (leaves(root)) root->Destroy();
        DestroyDoomed();
    }
    _scope.reset();
}

SceneObject* Scene::FindObject(std::string_view path) const {
    for (SceneObject* root : _roots) {
        if (root->Name() == path) return root;
        if (SceneObject* found = root->FindChild(path)) return found;
    }
    return nullptr;
}

void Scene::RunFirstFrames() {
    // Goes by index because OnFirstFrame may add components to this list, which could move its
    // storage; those added are handled in the same pass.
    for (size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component* const component = _awaitingFirstFrame[i].Get();
        if (!component) continue;
        component->_scheduled = component->_running;
        if (!component->_running) continue;
        for (Callers* callers : {&_physicsStepCallers, &_frameCallers, &_afterFrameCallers})
            callers->emplace_back(component);
        Guarded([component] { component->OnFirstFrame(); });
    }
    _awaitingFirstFrame.clear();
}

void Scene::Run(Callers& callers, void (Component::*callback)(), bool Component::*wanted) {
    // A component that no longer wants the callback is dropped from the list, while one that is
    // merely not running stays and is skipped.
    std::erase_if(callers, [&](const Ref<Component>& caller) { return !caller || !(caller.Get()->*wanted); });
    for (const Ref<Component>& caller : callers)
        if (caller && caller->_running) Guarded([&] { (caller.Get()->*callback)(); });
}

void Scene::RunPhysicsStepCallbacks() {
    Run(_physicsStepCallers, &Component::OnPhysicsStep, &Component::_wantsPhysicsStep);
}

void Scene::RunFrameCallbacks() {
    Run(_frameCallers, &Component::OnFrame, &Component::_wantsFrame);
    _applicationScope.Tick();
    if (_scope) _scope->Tick();
}

void Scene::RunAfterFrameCallbacks() {
    Run(_afterFrameCallers, &Component::OnAfterFrame, &Component::_wantsAfterFrame);
}

void Scene::FinishFrame() {
    DestroyDoomed();
    // The request is taken out first, so a LoadAsync made during this load starts a new one for
    // the next FinishFrame.
    if (const auto load = std::exchange(_pendingLoad, std::nullopt)) {
        Guarded([&] { Load(load->first); });
        *load->second._done = true;
    }
}

// Everything doomed is disabled, then told, and only then deleted, so its callbacks still find their neighbours.
// A callback may rescue a child or doom more.
void Scene::DestroyDoomed() {
    while (!_doomed.empty()) {
        const std::vector<Ref<SceneObject>> doomed = std::exchange(_doomed, {});
        for (const Ref<SceneObject>& object : doomed)
            if (object) object->SetActive(false);
        for (const Ref<SceneObject>& object : doomed) {
            if (!object) continue;
            // Asked again for each component, because an earlier callback may have moved its
            // object out from under the doomed parent.
            for (const Ref<Component>& component : object->FindAllInChildren<Component>())
                if (component->Object().IsDoomed()) component->Finish();
        }
        for (const Ref<SceneObject>& object : doomed)
            if (object) Delete(*object);
    }
}

// The parent is told after the deletion, so its components no longer see the child in the list.
void Scene::Delete(SceneObject& object) {
    const SceneObject* const parent = object.Parent();
    delete &object;
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

}  // namespace engine
