#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/scope.h"

namespace engine {

// What the template reader knows of one kind of component.
struct ComponentType {
    std::string_view name;
    const std::type_info& identity;
    std::unique_ptr<Component> (*create)();
    const FieldTable& (*table)();
    void (*inject)(Component&, Scope&);
};

// The components and settings types that asset files may name.
class Registry {
public:
    using SettingsLoader = void (*)(std::string_view name);

    static void Add(const ComponentType& type);
    static void Add(std::string_view settingsType, SettingsLoader loader);
    static const ComponentType* FindComponent(std::string_view name);
    static const ComponentType* FindComponent(const std::type_info& identity);
    static SettingsLoader FindSettings(std::string_view name);
};

// Makes components and settings assets known by their class names. One line in the file that defines them:
//
//     static const Registered<Shelf, ShelfSettings> registered;
template <class... Types>
class Registered {
public:
    Registered() { (Register<Types>(), ...); }

private:
    template <class T>
    static void Register() {
        if constexpr (std::derived_from<T, Component>) {
            const auto create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
            const auto inject = [](Component& component, Scope& scope) { scope.Inject(static_cast<T&>(component)); };
            Registry::Add({TypeName<T>(), typeid(T), create, &TableOf<T>, inject});
        } else {
            Registry::Add(TypeName<T>(), [](std::string_view name) { Assets::Load<T>(name); });
        }
    }
};

}  // namespace engine
