/*
 * Keeps the process-wide tables that lead from a class name, or a component's runtime type, to
 * what is needed to create, describe and inject it. Registered fills them, and the lookups return
 * null for unknown types.
 */
#include "engine/scene/registry.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// The keys are views, so the names must outlive the tables. The pointers in byIdentity stay valid
// as components grows, because unordered_map does not move its elements.
struct Types {
    std::unordered_map<std::string_view, ComponentType> components;
    std::unordered_map<std::type_index, const ComponentType*> byIdentity;
    std::unordered_map<std::string_view, Registry::SettingsLoader> settings;
};

// Built on first use, so static Registered objects can register in whatever order their files are
// initialised.
Types& AllTypes() {
    static Types types;
    return types;
}

}  // namespace

// Adding the same type again changes nothing.
void Registry::Add(const ComponentType& type) {
    const ComponentType& known = AllTypes().components.emplace(type.name, type).first->second;
    if (known.identity != type.identity) throw std::logic_error(fmt::format("two components are named {}", type.name));
    AllTypes().byIdentity.emplace(type.identity, &known);
}

void Registry::Add(std::string_view settingsType, SettingsLoader loader) {
    AllTypes().settings.emplace(settingsType, loader);
}

const ComponentType* Registry::FindComponent(std::string_view name) {
    const auto found = AllTypes().components.find(name);
    return found == AllTypes().components.end() ? nullptr : &found->second;
}

const ComponentType* Registry::FindComponent(const std::type_info& identity) {
    const auto found = AllTypes().byIdentity.find(identity);
    return found == AllTypes().byIdentity.end() ? nullptr : found->second;
}

Registry::SettingsLoader Registry::FindSettings(std::string_view name) {
    const auto found = AllTypes().settings.find(name);
    return found == AllTypes().settings.end() ? nullptr : found->second;
}

}  // namespace engine
