/*
 * Turns a mesh recipe into triangles. BuildOnce first looks for a living mesh made from the same
 * text; failing that, Build sends a RecipeReader through the nodes. A solid is tapered, painted
 * and placed, then repeated and mirrored, and the parts are merged by material and translucency,
 * which later become the sections of the mesh. A recipe with a blend is read a second time, with
 * the blend's members laid over the shape's own, to get the target vertices.
 */
#include "engine/render/mesh_recipe.h"

#include <glm/ext/matrix_transform.hpp>
#include <map>
#include <utility>

#include "engine/render/gradient.h"
#include "engine/render/shapes.h"
#include "engine/scene/asset_document.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 16;
constexpr int kMostCopies = 1000;
constexpr int kMostSides = 128;
constexpr int kMostMaterials = 8;

// A recipe in a file of its own, which several templates and recipes can name.
struct MeshRecipe {
    static void Describe(Fields<MeshRecipe>& fields) { fields.Add("shapes", &MeshRecipe::shapes); }

    // A recipe that names this file does not use this mesh: NamedRecipe reads the "shapes" node
    // again, so that the paint of the surrounding group can reach it.
    Asset<const Mesh> shapes;
};

const Registered<MeshRecipe> registered;

// The members of one shape, with a note of those that were asked for, so that a misspelt one is an error.
class ShapeMembers {
public:
    ShapeMembers(const AssetNode& node, bool blended) : _node(node), _blend(node.Find("blend")), _blended(blended) {}

    // The name is noted even when the member is absent, and as a view, so callers must pass text
    // that outlives this object, such as a literal. In a blended reading the blend's member wins,
    // and what it leaves out comes from the shape itself.
    std::optional<AssetNode> Find(std::string_view name) {
        _asked.push_back(name);
        if (const auto changed = _blended && _blend ? _blend->Find(name) : std::nullopt) return changed;
        return _node.Find(name);
    }

    template <class T>
    T Get(std::string_view name, T fallback) {
        if (const auto member = Find(name)) Read(*member, fallback);
        return fallback;
    }

    int GetWithin(std::string_view name, int fallback, int least, int most) {
        const int value = Get(name, fallback);
        // Every fallback passed in lies within its limits, so a value outside them came from a
        // member, and Find has a node to report.
        if (value < least || value > most) Find(name)->Fail(fmt::format("expected {} to {}", least, most));
        return value;
    }

    bool HasBlend() const { return _blend.has_value(); }

    // Right only after the whole shape has been read, since it goes by what was asked for on the
    // way. "bevel" passes on a box but fails on a sphere, which never asks for it. Two solids in
    // one shape fail as well, because ReadSolid stops asking at the first it finds.
    void RefuseOthers() const {
        for (const AssetNode& holder : {_node, _blend.value_or(_node)})
            for (const auto& [name, member] : holder.Members())
                if (std::ranges::count(_asked, name) == 0) member.Fail(fmt::format("this shape has no \"{}\"", name));
    }

private:
    AssetNode _node;
    std::optional<AssetNode> _blend;
    bool _blended;
    // The constructor has already taken "blend", so it counts as asked for from the start.
    std::vector<std::string_view> _asked{"blend"};
};

template <class T>
T As(const AssetNode& node) {
    T value{};
    Read(node, value);
    return value;
}

// Points of `dimensions` numbers, each with one more for a rounding of its own.
std::vector<PathPoint> ReadPath(const AssetNode& node, ShapeMembers& members, size_t dimensions) {
    const float round = members.Get("round", 0.0f);
    std::vector<PathPoint> path;
    for (const AssetNode& item : node.Items()) {
        const auto n = As<std::vector<float>>(item);
        if (n.size() != dimensions && n.size() != dimensions + 1)
            item.Fail(fmt::format("expected {} numbers, or one more to round this corner", dimensions));
        // In two dimensions a third number is the rounding, not z: [1, 2, 0.1] is the point (1, 2,
        // 0) rounded by 0.1, and [1, 2] takes the "round" of the whole path.
        path.push_back({{n[0], n[1], dimensions == 3 ? n[2] : 0}, n.size() > dimensions ? n.back() : round});
    }
    return path;
}

shapes::Sweep ReadSweep(ShapeMembers& members) {
    return {members.GetWithin("sides", 0, 0, kMostSides), members.Get("arc", 360.0f), members.Get("open", false)};
}

// Soft edges unless the recipe says otherwise, but not on slivers, where nobody would see what they cost.
float ReadBevel(ShapeMembers& members, float thinnest) {
    // A thinnest side of 0.1 gives 0.02, one of 0.5 is held at 0.03, and one below 0.07 gives no
    // bevel.
    return members.Get("bevel", thinnest < 0.07f ? 0 : std::min(thinnest * 0.2f, 0.03f));
}

Geometry ReadCylinder(Vec2 radii, float height, ShapeMembers& members) {
    // The larger radius counts, so a cone that ends in a point is not taken for a sliver.
    const float bevel = ReadBevel(members, std::min(height, std::max(radii.x, radii.y)));
    return shapes::Cylinder(radii.x, radii.y, height, bevel, ReadSweep(members));
}

std::optional<Geometry> ReadSolid(ShapeMembers& members) {
    if (const auto node = members.Find("box")) {
        const auto size = As<Vec3>(*node);
        return shapes::Box(size, ReadBevel(members, std::min({size.x, size.y, size.z})));
    }
    if (const auto node = members.Find("cylinder"))
        return ReadCylinder(Vec2(As<Vec2>(*node).x), As<Vec2>(*node).y, members);
    // The first two numbers are the radii of the ends, the third is the height.
    if (const auto node = members.Find("cone")) return ReadCylinder(As<Vec3>(*node), As<Vec3>(*node).z, members);
    // A capsule exactly two radii high has no straight part left between its round ends.
    if (const auto node = members.Find("sphere"))
        return shapes::Capsule(As<float>(*node), 2 * As<float>(*node), ReadSweep(members));
    if (const auto node = members.Find("capsule"))
        return shapes::Capsule(As<Vec2>(*node).x, As<Vec2>(*node).y, ReadSweep(members));
    if (const auto node = members.Find("torus"))
        return shapes::Torus(As<Vec2>(*node).x, As<Vec2>(*node).y, ReadSweep(members));
    if (const auto node = members.Find("quad")) return shapes::Quad(As<Vec2>(*node));
    if (const auto node = members.Find("lathe")) return shapes::Lathe(ReadPath(*node, members, 2), ReadSweep(members));
    if (const auto node = members.Find("extrude"))
        return shapes::Extrusion(ReadPath(*node, members, 2), members.Get("depth", 0.1f), members.Get("bevel", 0.0f));
    if (const auto node = members.Find("tube")) {
        const Vec2 radii = members.Get("radius", Vec2(0.03f));
        return shapes::Tube(ReadPath(*node, members, 3), radii.x, radii.y, members.GetWithin("sides", 0, 0, kMostSides),
                            members.Get("closed", false));
    }
    return std::nullopt;
}

// What a shape takes over from the group round it.
struct Paint {
    std::vector<Color> colors{kWhite};  // from bottom to top
    float glow = 0;
    int material = 0;
    bool flat = false;

    Paint With(ShapeMembers& members) const {
        Paint paint{colors, members.Get("glow", glow), members.GetWithin("material", material, 0, kMostMaterials - 1),
                    members.Get("flat", flat)};
        // A single colour becomes a list of one, for which ColorAlong gives the same colour at any
        // height.
        if (const auto color = members.Find("color"))
            paint.colors = color->IsList() ? As<std::vector<Color>>(*color) : std::vector{As<Color>(*color)};
        return paint;
    }

    // Runs before the solid is placed, so the gradient follows the solid's own height and turns
    // with it. With three colours and a solid from -1 to 1, a vertex at 0 has the ratio 0.5 and
    // gets the second colour. Facet comes first, so that the colours go onto the vertices it
    // leaves.
    void Apply(Geometry& geometry) const {
        if (flat) geometry.Facet();
        const Bounds bounds = geometry.Extent();
        for (MeshVertex& vertex : geometry.vertices) {
            vertex.color = ColorAlong(colors, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y)).ToVec4();
            vertex.glow = glow;
        }
    }

    // One see-through colour puts the whole solid into a translucent section.
    bool IsTranslucent() const {
        return std::ranges::any_of(colors, [](Color color) { return color.a < 1; });
    }
};

// Triangles, kept apart by material and by whether they are see-through.
struct Model {
    // The key is the material and whether it is see-through. SectionsOf and Joined both walk the
    // map in its sorted order, and the index ranges of the sections fit the joined triangles only
    // as long as they do.
    std::map<std::pair<int, bool>, Geometry> sections;

    void Append(const Model& other) {
        for (const auto& [key, geometry] : other.sections) sections[key].Append(geometry);
    }

    // The parts together. Appended one by one, a section's triangles are copied again each time it outgrows its
    // memory; here each is copied once, and one that only a part has is moved.
    static Model Merged(std::vector<Model> parts) {
        if (parts.size() == 1) return std::move(parts.front());
        // These point into `parts`, which must not change in size until the geometries have been
        // moved or joined below.
        std::map<std::pair<int, bool>, std::vector<Geometry*>> pieces;
        for (Model& part : parts)
            for (auto& [key, geometry] : part.sections) pieces[key].push_back(&geometry);
        Model all;
        for (const auto& [key, each] : pieces)
            all.sections[key] =
                each.size() == 1 ? std::move(*each.front()) : Geometry::Joined({each.begin(), each.end()});
        return all;
    }

    void Transform(const Mat4& matrix) {
        for (auto& [key, geometry] : sections) geometry.Transform(matrix);
    }

    float Bottom() const {
        Bounds bounds;
        for (const auto& [key, geometry] : sections) bounds.Add(geometry.Extent());
        return bounds.min.y;
    }

    // Uses the model up, since a lone section is moved out. Whatever needs the sizes of the
    // sections has to read them before.
    Geometry Joined() && {
        if (sections.size() == 1) return std::move(sections.begin()->second);
        std::vector<const Geometry*> each;
        for (const auto& [key, geometry] : sections) each.push_back(&geometry);
        return Geometry::Joined(each);
    }
};

void Place(Model& model, ShapeMembers& members) {
    const Mat4 rotation = glm::mat4_cast(FromEuler(members.Get("rotation", Vec3(0))));
    // Scale acts first, along the shape's own axes, and the rotation after it.
    const Mat4 pose = glm::scale(rotation, members.Get("scale", Vec3(1)));
    if (glm::determinant(pose) == 0) throw std::invalid_argument("a scale cannot be 0");
    model.Transform(pose);
    Vec3 position = members.Get("position", Vec3(0));
    // The bottom is measured after turning and scaling, so that the lowest point of the result
    // rests on the given spot. If it lies at -0.5, "on" at a height of 2 lifts the shape by 2.5;
    // "position" is added to that.
    if (const auto on = members.Find("on")) position += As<Vec3>(*on) - Vec3(0, model.Bottom(), 0);
    model.Transform(glm::translate(Mat4(1), position));
}

void Mirror(Model& model, ShapeMembers& members) {
    // Each letter doubles what is there so far, earlier images included: "xz" makes four. The
    // shape has been placed by now, so the mirror planes pass through the origin of the
    // surrounding group, not through the middle of the shape.
    for (const char axis : members.Get("mirror", std::string())) {
        if (axis < 'x' || axis > 'z') throw std::invalid_argument("a mirror is any of the letters x, y and z");
        Mat4 flip(1);
        flip[axis - 'x'][axis - 'x'] = -1;
        Model image = model;
        image.Transform(flip);
        model.Append(image);
    }
}

// A recipe file that a recipe names, as it was read.
struct NamedFile {
    std::string name;
    const Json* content;

    // Compares addresses, not contents; the remembered pointer is never followed, so it may
    // outlive what it pointed to.
    bool IsCurrent() const { return &Assets::Document(name).Raw() == content; }
};

// Reads a recipe as it is, or as its blend shape.
class RecipeReader {
public:
    explicit RecipeReader(bool blended) : _blended(blended) {}

    Model ReadAny(const AssetNode& node, const Paint& paint, int depth) {
        // Each name and each group goes one level deeper, so a recipe that names itself ends here.
        // A list stays at the level of its parent.
        if (depth > kDeepestNesting) node.Fail("the recipe contains itself, or is nested too deep");
        if (node.IsText()) return ReadAny(NamedRecipe(node), paint, depth + 1);
        if (!node.IsList()) return ReadShape(node, paint, depth);
        std::vector<Model> items;
        for (const AssetNode& item : node.Items()) items.push_back(ReadAny(item, paint, depth));
        return Model::Merged(std::move(items));
    }

    bool SawBlend() const { return _sawBlend; }
    const std::vector<NamedFile>& NamedFiles() const { return _named; }

private:
    AssetNode NamedRecipe(const AssetNode& name) {
        if (!Assets::Exists(name.AsText())) name.Fail(fmt::format("there is no asset \"{}\"", name.AsText()));
        const AssetNode document = Assets::Document(name.AsText());
        // Noted for BuildOnce, which gives the mesh out again only while these files are
        // unchanged.
        _named.push_back({name.AsText(), &document.Raw()});
        return document["shapes"];
    }

    Model ReadShape(const AssetNode& node, const Paint& outer, int depth) {
        ShapeMembers members(node, _blended);
        // One blend at any depth is enough to have the whole recipe read a second time.
        _sawBlend = _sawBlend || members.HasBlend();
        try {
            Model model = ReadCopies(members, outer.With(members), depth);
            Mirror(model, members);
            members.RefuseOthers();
            return model;
        } catch (const std::invalid_argument& error) {
            // Place, Mirror and ReadOne throw without knowing where in the file they are; here
            // their message is tied to the shape being read.
            node.Fail(error.what());
        }
    }

    Model ReadCopies(ShapeMembers& members, Paint paint, int depth) {
        const int count = members.GetWithin("repeat", 1, 1, kMostCopies);
        const Vec3 step = members.Get("step", Vec3(0));
        const Vec3 turn = members.Get("turn", Vec3(0));
        const auto colors = members.Get("colors", std::vector<Color>());
        Model original;
        std::vector<Model> copies;
        for (int i = 0; i < count; ++i) {
            // The colours go round: with three of them, the fourth copy has the first again.
            if (!colors.empty()) paint.colors = {colors[static_cast<size_t>(i) % colors.size()]};
            // Without "colors" one reading serves all copies. With them each copy is read anew,
            // because its colour is worked into the vertices.
            if (i == 0 || !colors.empty()) original = ReadOne(members, paint, depth);
            const auto times = static_cast<float>(i);
            Model& copy = i + 1 < count ? copies.emplace_back(original) : copies.emplace_back(std::move(original));
            // Copy i is turned i times about the origin and then moved i steps, so the first stays
            // where it is. With a step of (1, 0, 0) the third stands at x = 2, turned by twice
            // `turn`.
            copy.Transform(glm::translate(Mat4(1), step * times) * glm::mat4_cast(FromEuler(turn * times)));
        }
        return Model::Merged(std::move(copies));
    }

    Model ReadOne(ShapeMembers& members, const Paint& paint, int depth) {
        Model model;
        if (const auto group = members.Find("group")) {
            model = ReadAny(*group, paint, depth + 1);
        } else if (std::optional<Geometry> solid = ReadSolid(members)) {
            if (const auto taper = members.Find("taper")) solid->Taper(As<Vec2>(*taper));
            paint.Apply(*solid);
            model.sections[{paint.material, paint.IsTranslucent()}] = std::move(*solid);
        } else {
            throw std::invalid_argument(
                "expected a box, cylinder, cone, sphere, capsule, torus, quad, lathe, extrude, tube or group");
        }
        // Groups and solids are placed alike, a group as one piece after its members have found
        // their places within it.
        Place(model, members);
        return model;
    }

    bool _blended;
    bool _sawBlend = false;
    std::vector<NamedFile> _named;
};

std::vector<Mesh::Section> SectionsOf(const Model& model) {
    std::vector<Mesh::Section> sections;
    uint32_t first = 0;
    for (const auto& [key, geometry] : model.sections) {
        // The ranges follow one another without gaps: sections of 36 and 60 indices start at 0 and
        // 36.
        sections.push_back({first, static_cast<uint32_t>(geometry.indices.size()), key.first, key.second});
        first += sections.back().indexCount;
    }
    return sections;
}

// The recipe's own text builds it again; a named recipe is read from the library as it is then.
Mesh::Rebuild Rebuilding(std::string text) {
    // Keeps the text, not the node, so it does not rely on a document staying loaded. The reading
    // has to start as Build does, without blend, with default paint and at depth 0, or the
    // triangles would differ from those the sections describe.
    return [text = std::move(text)] {
        const AssetDocument recipe{"a mesh recipe", Json::parse(text)};
        return RecipeReader(false).ReadAny(recipe.Root(), {}, 0).Joined();
    };
}

Asset<const Mesh> Build(const AssetNode& node, std::string text, RecipeReader& reader) {
    Model model = reader.ReadAny(node, {}, 0);
    // Has to come before Joined, which may move the geometry out of the model.
    std::vector<Mesh::Section> sections = SectionsOf(model);
    Geometry geometry = std::move(model).Joined();
    std::vector<MeshVertex> blendTarget;
    if (reader.SawBlend()) {
        blendTarget = RecipeReader(true).ReadAny(node, {}, 0).Joined().vertices;
        // Mesh::Blended pairs vertices by index, so a different number would leave some without a
        // partner. A number of sides or a rounding that changes with size can cause that.
        if (blendTarget.size() != geometry.vertices.size())
            node.Fail("a blend must keep the number of corners: fix \"sides\" and keep sharp corners sharp");
    }
    return std::make_shared<Mesh>(std::move(geometry), std::move(sections), std::move(blendTarget),
                                  Rebuilding(std::move(text)));
}

// Templates that differ only in what the recipe does not use, and the copies of a template that parameters make,
// share the triangles of one recipe text instead of building them again, for as long as the files that it names
// stay as they were read.
Asset<const Mesh> BuildOnce(const AssetNode& node) {
    struct Built {
        std::weak_ptr<const Mesh> mesh;
        std::vector<NamedFile> named;
    };
    // Weak pointers, so the map does not keep a mesh alive that nothing shows any more; its entry
    // stays and is filled again on the next request.
    static std::map<std::string, Built, std::less<>> built;
    static uint64_t edition = Assets::Edition();
    // exchange stores the current edition and returns the one seen last, so a change empties the
    // map once.
    if (std::exchange(edition, Assets::Edition()) != Assets::Edition()) built.clear();

    std::string text = node.Dump();
    // Makes an empty entry for a new text, whose lock() gives null. If Build then throws, the
    // entry stays empty and the next request tries again.
    Built& entry = built[text];
    if (Asset<const Mesh> mesh = entry.mesh.lock(); mesh && std::ranges::all_of(entry.named, &NamedFile::IsCurrent))
        return mesh;
    RecipeReader reader(false);
    Asset<const Mesh> mesh = Build(node, std::move(text), reader);
    entry = {mesh, reader.NamedFiles()};
    return mesh;
}

}  // namespace

void Read(const AssetNode& node, Asset<const Mesh>& mesh) {
    // A null node is a valid way to say "no mesh".
    mesh = node.IsNull() ? nullptr : BuildOnce(node);
}

}  // namespace engine
