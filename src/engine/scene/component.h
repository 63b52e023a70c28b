#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

namespace engine {

template <class T>
class Fields;
struct ComponentType;

// A piece of behaviour on a scene object. It gets its fields, then `Construct` (when it has a public one, with its
// parameters taken from the scope), then the callbacks below. An exception from a callback is logged.
class Component : public Owner {
public:
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    // Like Start, but the routine also ends when the object is deactivated, and does not begin on an inactive one.
    Routine StartWhileActive(Task task);

protected:
    virtual void OnCreate() {}  // once, when the object is first active
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}  // once, before its first per-frame callback
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only after OnCreate
    // Only after OnCreate: its object has another parent; a child has come, gone or changed its place.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class TemplateBuilder;

    // A component that does not override one of these is called once and then costs nothing.
    virtual void OnPhysicsStep() { _wantsPhysicsStep = false; }
    virtual void OnFrame() { _wantsFrame = false; }
    virtual void OnAfterFrame() { _wantsAfterFrame = false; }

    void CreateIfActive();
    void UpdateRunning();
    void Finish();

    SceneObject* _object = nullptr;
    std::vector<Routine> _whileActive;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _scheduled = false;  // its first frame is due or has been
    bool _wantsPhysicsStep = true;
    bool _wantsFrame = true;
    bool _wantsAfterFrame = true;
};

}  // namespace engine
