#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Scope;

// The name of an object template (docs/assets.md). The file is read when it is first needed.
class Template {
public:
    Template() = default;
    explicit Template(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Template&) const = default;

    // A component of the root as the file sets it up, without making an instance: its references are empty.
    template <class T>
    const T* Peek() const {
        for (const Component* component : RootComponents())
            if (const T* found = dynamic_cast<const T*>(component)) return found;
        return nullptr;
    }

private:
    std::vector<const Component*> RootComponents() const;

    std::string _name;
};

// Builds the template with its own local pose. When it returns, the active components have been created and enabled.
// Dependencies come from `scope`; by default from the scene's.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr, Scope* scope = nullptr);

// The same, for the component T of the new root.
template <class T>
T& Instantiate(const Template& source, SceneObject* parent = nullptr, Scope* scope = nullptr) {
    return Instantiate(source, parent, scope).Get<T>();
}

// Another instance of an object that came from a template: its components and children as the file has them, with
// the original's present local pose and activation.
SceneObject& Clone(const SceneObject& original, SceneObject* parent);

// Reads templates before their first instance, one piece at a time, so that the first instance finds what every
// instance shares, such as the meshes built from recipes, already made. It reads what Instantiate would read and
// makes nothing that an instance could notice. A template that fails to read is left for Instantiate to report.
class TemplateWarmer {
public:
    void Add(const Template& source);  // once for each name
    bool Step();                       // reads one piece, an object with all below it; false when nothing is left

private:
    std::vector<std::string> _templates;  // not opened yet, the first to come last
    std::vector<std::shared_ptr<const Blueprint>> _pieces;
    std::set<std::string, std::less<>> _added;
};

}  // namespace engine
