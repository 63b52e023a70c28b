/*
 * Compiles template documents into trees of blueprints and caches them. File looks in the cache,
 * fills in parameters and calls Object, which starts from a copy of the nested template, if there
 * is one, and applies the node's members over it. Nested goes back through File, so nested
 * templates are cached as well. Copies are shallow: children and field values stay shared, so a
 * child must be replaced by a copy before it is changed. Field values keep nodes, so the documents
 * must outlive any reading of them.
 */
#include "engine/scene/blueprint.h"

#include <cctype>
#include <limits>
#include <map>

#include "engine/scene/asset_document.h"
#include "engine/scene/template_params.h"

namespace engine {
namespace {

struct Cache {
    std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> blueprints;  // by name and parameters
    std::map<std::string, std::shared_ptr<const Blueprint>, std::less<>> roots;       // the same, without children
    // Blueprints handed out earlier still point into these, so ForgetNames leaves them alone and
    // only Reset frees them.
    std::vector<std::unique_ptr<AssetDocument>> documents;                            // with the parameters filled in
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// Halved, so that adding 1 for a level cannot overflow.
constexpr int kNowhere = std::numeric_limits<int>::max() / 2;

// How many levels below the parent's children the shallowest object of that name is, and in or under which child.
std::pair<int, size_t> Locate(const Blueprint& parent, std::string_view name) {
    // Pairs compare by depth first and then by index, so the earlier child wins a tie. When "Icon"
    // is both below child 0 and child 1 itself, the results are {1, 0} and then {0, 1}; the second
    // wins, and depth 0 ends the loop.
    std::pair<int, size_t> best{kNowhere, 0};
    for (size_t i = 0; i < parent.children.size() && best.first > 0; ++i) {
        const Blueprint& child = *parent.children[i];
        best = std::min(best, {child.name == name ? 0 : Locate(child, name).first + 1, i});
    }
    return best;
}

// Turns template files into blueprints.
class Compiler {
public:
    explicit Compiler(bool rootOnly) : _rootOnly(rootOnly) {}

    std::shared_ptr<const Blueprint> File(std::string_view name, const std::optional<AssetNode>& with) {
        // The parameters are part of the key, as in "UI/Button {"size":2}", so each set of them
        // gets its own blueprint.
        const std::string key = with ? fmt::format("{} {}", name, with->Raw().dump()) : std::string(name);
        auto& known = _rootOnly ? TheCache().roots : TheCache().blueprints;
        if (const auto found = known.find(key); found != known.end()) return found->second;
        // An exception skips the pop_back, but Load and LoadRoot make a new Compiler for each
        // call, so the leftover goes with it.
        _open.push_back(name);
        const AssetNode root = WithParams(name, with);
        const std::shared_ptr<Blueprint> blueprint = Object(root);
        // A file's root without its own name is called after the file, even if the template it
        // nests has a name: "UI/Button" gives "Button". Without a slash, npos + 1 wraps to 0 and
        // the whole name is kept.
        if (!root.Find("name")) blueprint->name = name.substr(name.rfind('/') + 1);
        _open.pop_back();
        return known[key] = blueprint;
    }

private:
    static AssetNode WithParams(std::string_view name, const std::optional<AssetNode>& with) {
        const AssetNode root = Assets::Document(name);
        // Without parameters the shared document serves as it is. Otherwise the filled-in JSON
        // needs a document of its own at a fixed address, because nodes point into it.
        if (!with && !root.Find("params")) return root;
        auto document = std::make_unique<AssetDocument>(fmt::format("{}.json", name), ApplyParams(root, with));
        return TheCache().documents.emplace_back(std::move(document))->Root();
    }

    std::shared_ptr<Blueprint> Object(const AssetNode& node) {
        const std::optional<AssetNode> nested = node.Find("template");
        if (!nested && node.Find("with")) node["with"].Fail("there is no \"template\" to give these to");
        const auto object =
            nested ? std::make_shared<Blueprint>(*Nested(*nested, node)) : std::make_shared<Blueprint>();
        // The copied prototypes belong to the nested template as it was before the changes below.
        object->prototypes.clear();
        // The file's order matters: "overrides" reaches only children that are there by then, from
        // the nested template or from a "children" member written before it.
        for (const auto& [key, value] : node.Members()) {
            const bool below = key == "children" || key == "overrides";
            if (key != "template" && key != "with" && key != "params" && !(below && _rootOnly))
                Apply(*object, key, value);
        }
        return object;
    }

    std::shared_ptr<const Blueprint> Nested(const AssetNode& reference, const AssetNode& user) {
        Template nested;
        Read(reference, nested);
        // Names are compared without parameters, so a template cannot nest itself with different
        // ones either. If A nests B and B nests A, _open holds A and B when the second A is
        // refused.
        if (std::ranges::count(_open, reference.AsText()) != 0) reference.Fail("the template nests itself");
        return File(reference.AsText(), user.Find("with"));
    }

    void Apply(Blueprint& object, std::string_view key, const AssetNode& value) {
        if (key == "name") return Read(value, object.name);
        if (key == "tag") return Read(value, object.tag);
        if (key == "layer") return Read(value, object.layer);
        if (key == "active") return Read(value, object.active);
        if (key == "position") return Read(value, object.position);
        if (key == "scale") return Read(value, object.scale);
        if (key == "rotation") {
            Vec3 degrees;
            Read(value, degrees);
            object.rotation = FromEuler(degrees);
        } else if (key == "children") {
            // Added after the children that came with the nested template, which keep their
            // places.
            for (const AssetNode& child : value.Items()) object.children.push_back(Object(child));
        } else if (key == "overrides") {
            for (const auto& [path, changes] : value.Members()) Override(object, path, changes);
        } else {
            ApplyComponents(object, key, value);
        }
    }

    // Copies the objects on the way down, since the nested template is shared.
    void Override(Blueprint& parent, std::string_view path, const AssetNode& changes) {
        const std::string_view name = path.substr(0, path.find('/'));
        const auto [depth, index] = Locate(parent, name);
        if (depth >= kNowhere) changes.Fail(fmt::format("there is no object \"{}\"", name));
        const auto child = std::make_shared<Blueprint>(*parent.children[index]);
        parent.children[index] = child;
        // The object lies deeper, so the whole path is tried again from the copied child. For
        // "Panel/Icon" with Panel one level below a child, this happens once; then Panel is copied
        // at depth 0 and the search goes on below it with "Icon".
        if (depth > 0) return Override(*child, path, changes);
        if (name.size() < path.size()) return Override(*child, path.substr(name.size() + 1), changes);
        for (const auto& [key, value] : changes.Members()) Apply(*child, key, value);
    }

    // The first entry goes to the first component of that class, the second to the second; what is left is added.
    static void ApplyComponents(Blueprint& object, std::string_view typeName, const AssetNode& value) {
        const ComponentType* const type = Registry::FindComponent(typeName);
        // The capital letter only chooses the wording of the error; lower-case keys are taken for
        // misspelt members.
        if (!type) value.Fail(!typeName.empty() && std::isupper(typeName[0]) ? "unknown component" : "unknown member");
        // Only moves forward, so each entry gets a component of its own. With two of the class
        // present, three entries change both and add a third; an empty entry {} passes over one
        // without changing it.
        size_t index = 0;
        for (const AssetNode& fields : value.IsList() ? value.Items() : std::vector{value}) {
            while (index < object.components.size() && object.components[index].type != type) ++index;
            if (index == object.components.size()) object.components.push_back({type});
            ApplyFields(object.components[index++], fields);
        }
    }

    static void ApplyFields(Blueprint::ComponentPlan& plan, const AssetNode& fields) {
        // "enabled" is read at once, and the last one applied wins. Other values are stored as
        // nodes beside their field, with parsed left empty.
        for (const auto& [name, value] : fields.Members()) {
            if (name == "enabled")
                plan.enabled = value.AsBool();
            else
                plan.values.push_back(
                    std::make_shared<Blueprint::FieldValue>(&plan.type->table().Get(name, value), value));
        }
    }

    bool _rootOnly;
    std::vector<std::string_view> _open;  // the files being compiled, outermost first
};

}  // namespace

std::shared_ptr<const Blueprint> Blueprint::Load(std::string_view name) {
    return Compiler(false).File(name, std::nullopt);
}

std::shared_ptr<const Blueprint> Blueprint::LoadRoot(std::string_view name) {
    return Compiler(true).File(name, std::nullopt);
}

void Blueprint::ForgetNames() {
    TheCache().blueprints.clear();
    TheCache().roots.clear();
}

void Blueprint::Reset() {
    TheCache() = {};
}

}  // namespace engine
