#pragma once

#include <memory>
#include <vector>

#include "engine/scene/blueprint.h"

namespace engine {

// Makes one instance of a blueprint. Nothing of it runs before Activate, and if that is never reached it is removed.
class TemplateBuilder {
public:
    // References are also looked for around `surroundings`, which the instance stands under until it is activated.
    explicit TemplateBuilder(const std::shared_ptr<const Blueprint>& blueprint, SceneObject* surroundings = nullptr);
    ~TemplateBuilder();
    TemplateBuilder(const TemplateBuilder&) = delete;

    SceneObject& Root() const { return *_root; }
    void Inject(Scope& scope);
    SceneObject& Activate(SceneObject* parent);

    static std::shared_ptr<const Component> MakePrototype(const Blueprint::ComponentPlan& plan);

private:
    struct Made {
        Component* component;
        const Blueprint::ComponentPlan* plan;
    };

    SceneObject& Make(const std::shared_ptr<const Blueprint>& blueprint, SceneObject* parent);
    void Discard();
    static void InheritLayer(SceneObject& object);
    static void ReadFields(Component& component, const Blueprint::ComponentPlan& plan);

    std::vector<Made> _made;
    SceneObject* _root = nullptr;
};

}  // namespace engine
