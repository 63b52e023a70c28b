#include "engine/scene/template_builder.h"

#include "engine/scene/engine.h"
#include "engine/scene/template_warming.h"

namespace engine {

TemplateBuilder::TemplateBuilder(const std::shared_ptr<const Blueprint>& blueprint, SceneObject* surroundings) {
    _root = &Make(blueprint, surroundings);
    try {
        for (const Made& made : _made) ReadFields(*made.component, *made.plan);
    } catch (...) {
        Discard();
        throw;
    }
}

TemplateBuilder::~TemplateBuilder() {
    if (_root) Discard();
}

void TemplateBuilder::Discard() {
    Scene::Delete(*std::exchange(_root, nullptr));
}

SceneObject& TemplateBuilder::Make(const std::shared_ptr<const Blueprint>& blueprint, SceneObject* parent) {
    SceneObject& object = SceneObject::CreateDormant(blueprint->name, parent);
    object._blueprint = blueprint;
    object._tag = blueprint->tag;
    object._layer = blueprint->layer.value_or(object._layer);
    object._activeSelf = blueprint->active;
    object._position = blueprint->position;
    object._rotation = blueprint->rotation;
    object._scale = blueprint->scale;
    for (const Blueprint::ComponentPlan& plan : blueprint->components) {
        Component& component = *object._components.emplace_back(plan.type->create());
        component._object = &object;
        component._enabled = plan.enabled;
        _made.push_back({&component, &plan});
    }
    for (const auto& child : blueprint->children) Make(child, &object);
    return object;
}

void TemplateBuilder::ReadFields(Component& component, const Blueprint::ComponentPlan& plan) {
    void* const whole = dynamic_cast<void*>(&component);
    // An override may change a part of a field only, so what follows a reference cannot be copied either.
    std::vector<const FieldTable::Field*> withReferences;
    for (const auto& value : plan.values) {
        ReadContext context{component._object, std::ranges::count(withReferences, value->field) != 0};
        value->field->read(value->node.WithContext(&context), value->field->locate(whole), &value->parsed);
        if (context.sawReference) withReferences.push_back(value->field);
    }
}

void TemplateBuilder::Inject(Scope& scope) {
    for (const Made& made : _made) made.plan->type->inject(*made.component, scope);
}

SceneObject& TemplateBuilder::Activate(SceneObject* parent) {
    SceneObject& root = *std::exchange(_root, nullptr);
    root.Link(parent);
    if (parent && !root._blueprint->layer) InheritLayer(root);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    root.RefreshActivation();
    return root;
}

void TemplateBuilder::InheritLayer(SceneObject& object) {
    object._layer = object._parent->_layer;
    for (SceneObject* child : object._children)
        if (child->_blueprint && !child->_blueprint->layer) InheritLayer(*child);
}

std::shared_ptr<const Component> TemplateBuilder::MakePrototype(const Blueprint::ComponentPlan& plan) {
    std::shared_ptr<Component> prototype = plan.type->create();
    ReadFields(*prototype, plan);
    return prototype;
}

std::vector<const Component*> Template::RootComponents() const {
    const std::shared_ptr<const Blueprint> blueprint = Blueprint::LoadRoot(_name);
    for (size_t i = blueprint->prototypes.size(); i < blueprint->components.size(); ++i)
        blueprint->prototypes.push_back(TemplateBuilder::MakePrototype(blueprint->components[i]));
    std::vector<const Component*> components;
    for (const auto& prototype : blueprint->prototypes) components.push_back(prototype.get());
    return components;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent, Scope* scope) {
    if (!source) throw AssetError("an empty template was asked for");
    TemplateBuilder builder(Blueprint::Load(source.Name()));
    builder.Inject(scope ? *scope : Engine::CurrentScene().CurrentScope());
    return builder.Activate(parent);
}

SceneObject& Clone(const SceneObject& original, SceneObject* parent) {
    if (!original._blueprint) throw std::logic_error(fmt::format("{} is not from a template", original.Path()));
    TemplateBuilder builder(original._blueprint, original._parent);
    SceneObject& clone = builder.Root();
    clone._activeSelf = original._activeSelf;
    clone.SetLocalPosition(original._position);
    clone.SetLocalRotation(original._rotation);
    clone.SetLocalScale(original._scale);
    builder.Inject(Engine::CurrentScene().CurrentScope());
    return builder.Activate(parent);
}

void TemplateWarming::Run(EPhase phase) {
    constexpr std::chrono::microseconds kEachFrame{400};
    if (phase != EPhase::Sound) return;
    const auto start = std::chrono::steady_clock::now();
    while (_warmer.Step() && std::chrono::steady_clock::now() - start < kEachFrame) {
    }
}

void TemplateWarmer::Add(const Template& source) {
    if (source && _added.insert(source.Name()).second) _templates.insert(_templates.begin(), source.Name());
}

bool TemplateWarmer::Step() {
    try {
        if (_pieces.empty()) {
            if (_templates.empty()) return false;
            const std::string name = std::move(_templates.back());
            _templates.pop_back();
            const std::shared_ptr<const Blueprint> root = Blueprint::Load(name);
            for (const Blueprint::ComponentPlan& plan : root->components) TemplateBuilder::MakePrototype(plan);
            _pieces.assign(root->children.rbegin(), root->children.rend());
            return true;
        }
        std::vector<std::shared_ptr<const Blueprint>> below{std::move(_pieces.back())};
        _pieces.pop_back();
        while (!below.empty()) {
            const std::shared_ptr<const Blueprint> piece = std::move(below.back());
            below.pop_back();
            for (const Blueprint::ComponentPlan& plan : piece->components) TemplateBuilder::MakePrototype(plan);
            below.insert(below.end(), piece->children.begin(), piece->children.end());
        }
    } catch (const AssetError&) {  // NOLINT(bugprone-empty-catch): Instantiate reports it
    }
    return true;
}

}  // namespace engine
