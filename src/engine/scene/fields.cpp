/*
 * Turns asset nodes into values of C++ members. A record's keys are looked up in the FieldTable of
 * its type, and the entry found locates the member and calls the Read overload for it, which may
 * lead to further records. References and event bindings are resolved by path from the object held
 * in the node's ReadContext, and they mark that context so that ReadMember does not keep the value
 * for other instances. Bad input ends in Fail on the node concerned, and the code after such calls
 * relies on Fail not returning.
 */
#include "engine/scene/fields.h"

#include <fmt/format.h>

#include <limits>
#include <ranges>

#include "engine/scene/registry.h"

namespace engine {
namespace {

// A single number fills every component, so 2 read into a Vec3 gives (2, 2, 2). A list must have
// exactly as many items as the vector has components.
template <class Vector>
void ReadVector(const AssetNode& node, Vector& value) {
    if (node.IsNumber()) {
        value = Vector(static_cast<float>(node.AsNumber()));
        return;
    }
    const std::vector<AssetNode> items = node.Items();
    if (std::ssize(items) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) Read(items[i], value[i]);
}

// A leading "../" moves the starting point up one parent, so "../.." gives the grandparent. A
// plain path is tried below the holder first, then below each ancestor in turn, so the match under
// the closest ancestor wins. At each step descendants are preferred to the ancestor's own name.
// The result is null when nothing matches or a ".." runs past the root.
SceneObject* FindNearest(SceneObject& holder, std::string_view path) {
    if (path == ".") return &holder;
    if (path == "..") return holder.Parent();
    if (path.starts_with("../")) return holder.Parent() ? FindNearest(*holder.Parent(), path.substr(3)) : nullptr;
    for (SceneObject* from = &holder; from; from = from->Parent()) {
        if (SceneObject* found = from->FindChild(path)) return found;
        if (from->Name() == path) return from;
    }
    return nullptr;
}

SceneObject* Resolve(std::string_view path, const AssetNode& where) {
    ReadContext* const context = where.Context();
    if (!context) where.Fail("a settings asset cannot refer to a scene object");
    // This is set before the return below, so a null that only means "no holder yet" is not cached
    // and copied into later instances.
    context->sawReference = true;
    if (!context->holder) return nullptr;
    if (SceneObject* found = FindNearest(*context->holder, path)) return found;
    where.Fail(fmt::format("there is no object \"{}\"", path));
}

// Handles the "Class.Action" form. The class must be the component's exact registered type;
// actions of its bases are found under that name too, because Inherit copies them into its table.
// The first component with a match is bound.
void BindAction(const AssetNode& node, SceneObject& target, std::string_view action, Event<>& event) {
    const std::string_view typeName = action.substr(0, action.find('.'));
    for (const auto& component : target.Components()) {
        const Component& instance = *component;
        const ComponentType* const type = Registry::FindComponent(typeid(instance));
        if (!type || type->name != typeName) continue;
        for (const FieldTable::BindableAction& each : type->table().actions) {
            if (action != fmt::format("{}.{}", typeName, each.name)) continue;
            // The call expects a pointer to the complete object as void*, which
            // dynamic_cast<void*> yields whatever bases the component has. Capturing the action by
            // reference works because the table is a function-local static in TableOf.
            event.Subscribe(component.get(),
                            [&each, object = dynamic_cast<void*>(component.get())] { each.call(object); });
            return;
        }
    }
    node.Fail(fmt::format("\"{}\" has no action {}", target.Name(), action));
}

void ReadBinding(const AssetNode& node, Event<>& event) {
    const std::string_view text = node.AsText();
    // The last colon splits the text, so an object name may hold colons itself: "A:B:Show" gives
    // the path "A:B" and the action "Show".
    const size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) node.Fail("expected \"Path:Class.Action\"");
    SceneObject* const target = Resolve(text.substr(0, colon), node);
    if (!target) return;
    const std::string_view action = text.substr(colon + 1);
    if (action == "Show" || action == "Hide")
        event.Subscribe(target, [target, active = action == "Show"] { target->SetActive(active); });
    else
        BindAction(node, *target, action, event);
}

}  // namespace

// The first entry of a name wins, so a field added before Base() hides an inherited one with the
// same name.
const FieldTable::Field& FieldTable::Get(std::string_view name, const AssetNode& where) const {
    const auto found = std::ranges::find(fields, name, &Field::name);
    if (found != fields.end()) return *found;
    if (fields.empty()) where.Fail("unknown field; it takes none");
    where.Fail(
        fmt::format("unknown field; there are: {}", fmt::join(fields | std::views::transform(&Field::name), ", ")));
}

// Members that the node does not mention keep the value they had. The null cache makes ReadMember
// parse these nested fields each time.
void FieldTable::ReadRecord(const AssetNode& node, void* object) const {
    for (const auto& [name, member] : node.Members()) {
        if (name == "type" && node.IsRoot()) continue;  // names the class of a settings file
        const Field& field = Get(name, member);
        field.read(member, field.locate(object), nullptr);
    }
}

// The new entries refer to those of the base table, which must therefore outlive this one and stay
// unchanged. The pointer goes through toBase first, since a base part may lie at another address
// than the derived object.
void FieldTable::Inherit(const FieldTable& base, void* (*toBase)(void*)) {
    for (const Field& field : base.fields)
        fields.push_back({field.name, [&field, toBase](void* self) { return field.locate(toBase(self)); }, field.read});
    for (const BindableAction& action : base.actions)
        actions.push_back({action.name, [&action, toBase](void* self) { action.call(toBase(self)); }});
}

void Read(const AssetNode& node, bool& value) {
    value = node.AsBool();
}

void Read(const AssetNode& node, int& value) {
    const int64_t wide = node.AsInteger();
    // 3000000000 fails here, where a bare cast would wrap it to -1294967296.
    if (!std::in_range<int>(wide)) node.Fail("the number is too large");
    value = static_cast<int>(wide);
}

void Read(const AssetNode& node, int64_t& value) {
    value = node.AsInteger();
}

void Read(const AssetNode& node, float& value) {
    const double wide = node.AsNumber();
    if (std::abs(wide) > std::numeric_limits<float>::max()) node.Fail("the number is too large");
    value = static_cast<float>(wide);
}

void Read(const AssetNode& node, double& value) {
    value = node.AsNumber();
}

void Read(const AssetNode& node, std::string& value) {
    value = node.AsText();
}

void Read(const AssetNode& node, Vec2& value) {
    ReadVector(node, value);
}

void Read(const AssetNode& node, Vec3& value) {
    ReadVector(node, value);
}

void Read(const AssetNode& node, Vec4& value) {
    ReadVector(node, value);
}

void Read(const AssetNode& node, Color& value) {
    const std::optional<Color> color = Color::Parse(node.AsText());
    if (!color) node.Fail("expected a colour such as \"#ff8800\"");
    value = *color;
}

void Read(const AssetNode& node, Template& value) {
    value = node.IsNull() ? Template() : Template(node.AsText());
    if (value && !Assets::Exists(value.Name())) node.Fail(fmt::format("there is no template \"{}\"", value.Name()));
}

void Read(const AssetNode& node, Event<>& value) {
    // Subscriptions hold pointers to objects of one instance, so an event must not be copied from
    // the cache. Marking it here covers an empty list as well, which never reaches Resolve.
    if (node.Context()) node.Context()->sawReference = true;
    value.Clear();
    for (const AssetNode& binding : node.IsList() ? node.Items() : std::vector{node}) ReadBinding(binding, value);
}

// The name comes apart from the node because a map passes its key as the name and the member's
// node as the place to report.
int detail::EnumeratorNamed(std::string_view name, const AssetNode& where, std::span<const Enumerator> all) {
    const auto found = std::ranges::find(all, name, &Enumerator::name);
    if (found != all.end()) return found->value;
    where.Fail(fmt::format("expected one of {}", fmt::join(all | std::views::transform(&Enumerator::name), ", ")));
}

int detail::ReadEnumerator(const AssetNode& node, std::span<const Enumerator> all) {
    return EnumeratorNamed(node.AsText(), node, all);
}

SceneObject* detail::ReadReference(const AssetNode& node) {
    return node.IsNull() ? nullptr : Resolve(node.AsText(), node);
}

}  // namespace engine
