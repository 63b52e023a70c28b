#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace engine {

// One object of a template with its nesting and overrides resolved. What templates nest unchanged, they share.
struct Blueprint {
    struct FieldValue {
        const FieldTable::Field* field;
        AssetNode node;
        std::any parsed;
    };
    struct ComponentPlan {
        const ComponentType* type;
        std::vector<std::shared_ptr<FieldValue>> values;  // read in order, so an override comes after what it changes
        bool enabled = true;
    };

    static std::shared_ptr<const Blueprint> Load(std::string_view name);
    // The root alone, without the objects below it: enough to look at its components, and far cheaper for a large
    // template.
    static std::shared_ptr<const Blueprint> LoadRoot(std::string_view name);
    static void ForgetNames();  // the next Load reads the documents again
    static void Reset();

    std::string name;
    std::string tag;
    std::optional<ELayer> layer;
    bool active = true;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<ComponentPlan> components;
    std::vector<std::shared_ptr<const Blueprint>> children;
    mutable std::vector<std::shared_ptr<const Component>> prototypes;  // made for Template::Peek
};

}  // namespace engine
