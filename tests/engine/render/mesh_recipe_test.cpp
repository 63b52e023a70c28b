/*
 * Checks the meshes that are built from JSON recipes: their shape, the order of their transforms,
 * their normals and blend shapes, how they are shared and rebuilt, how templates are warmed, and
 * what the errors say. Most tests hand a recipe to Build, which puts it into a MeshRenderer and
 * returns the resulting mesh, and then measure that mesh by its volume, extent or vertices. The
 * tests of sharing and rebuilding also replace files through Assets::Provide, so the order of
 * providing, building and letting go matters in them.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/template_warming.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr float kPi = std::numbers::pi_v<float>;

class MeshRecipes : public support::EngineTest {
protected:
    // The recipe is pasted in as text, so it may be an object, a list or a quoted file name. It
    // may also close itself and go on with a sibling member, which is how some error cases add a
    // material. Each call makes a new scene object, so two equal pointers mean that separate
    // renderers share one mesh.
    static Asset<const Mesh> Build(const std::string& recipe) {
        return support::Build(R"({"MeshRenderer": {"mesh": )" + recipe + "}}").Get<MeshRenderer>().GetMesh();
    }
};

// Comes out right only for a surface that is closed and faces outward everywhere; measured from an odd point so
// that no hole hides by lying in a plane through it.
float Volume(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position - Vec3(7, 5, 3); };
    double sixfold = 0;
    // Each triangle spans a tetrahedron with the odd point, and the triple product is six times
    // its signed volume. Triangles that face the other way subtract, so what lies outside the
    // solid cancels out. A mesh turned inside out gives the right size with a minus sign.
    for (size_t i = 0; i < mesh.Indices().size(); i += 3)
        sixfold += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
    return static_cast<float>(sixfold / 6);
}

TEST_F(MeshRecipes, EverySolidIsClosedAndFacesOutward) {
    // The volumes are worked out by hand. A box tapered to half is a frustum: (1 + 0.5 + 0.25) / 3
    // = 7/12. Scaled to a volume of 2 and mirrored over two axes, a box gives four copies, 8,
    // although the negative scale and the mirrors turn its triangles round. The capsule's height
    // of 4 includes its caps, which leaves a cylinder of height 2. The first lathe is a step, 4 pi
    // + pi; the second is 8 pi less a bore of pi. The first outline runs clockwise and the second
    // the other way, and both must face outward.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3], "bevel": 0})", 6},
        {R"({"box": [1, 2, 3], "bevel": 0.1})", 5.95f},
        {R"({"box": 1, "bevel": 0, "taper": 0.5})", 7.0f / 12},
        {R"({"box": 1, "position": [2, 0, 1], "scale": [-1, 2, 1], "mirror": "xz", "flat": true})", 8},
        {R"({"cylinder": [1, 2], "sides": 64})", 2 * kPi},
        {R"({"cylinder": [1, 2], "sides": 64, "arc": 90})", kPi / 2},
        {R"({"cone": [1, 0, 3], "sides": 64})", kPi},
        {R"({"sphere": 1, "sides": 64})", 4 * kPi / 3},
        {R"({"capsule": [1, 4], "sides": 64})", 4 * kPi / 3 + 2 * kPi},
        {R"({"torus": [3, 1], "sides": 64, "arc": 180})", 3 * kPi * kPi},
        {R"({"lathe": [[1, 2], [1, 1], [2, 1], [2, 0]], "sides": 64})", 5 * kPi},
        {R"({"lathe": [[2, 0], [2, 2], [1, 2], [1, 1]], "sides": 64})", 7 * kPi},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], "depth": 2})", 10},
        {R"({"extrude": [[0, 0], [1, 0], [2, 0], [2, 2], [0, 2]], "depth": 1, "bevel": 0.02, "round": 0.1})", 4},
        {R"({"tube": [[0, 0, 0], [0, 0, 5], [5, 0, 5]], "radius": 0.5, "round": 1, "sides": 64})", 8},
    };
    // The margin of 2.5% takes in the flat sides, since a polygon of 64 corners has about 0.16%
    // less area than its circle, and the little that bevels and rounded corners cut off.
    for (const auto& [recipe, volume] : cases) EXPECT_NEAR(Volume(*Build(recipe)), volume, volume * 0.025f) << recipe;
}

TEST_F(MeshRecipes, PlacesRepeatsAndMirrorsInThatOrder) {
    Assets::Provide("meshes/peg", R"({"type": "MeshRecipe", "shapes": {"box": [1, 2, 1], "bevel": 0}})");
    // The peg reaches from (-0.5, -1, -0.5) to (0.5, 1, 0.5). In the first case it is turned to
    // lie along x, and only then is its underside put on y = 1. In the second the copies stand at
    // x = 1, 3 and 5, and the mirror comes last, so it reflects all three and gives -5.5 to 5.5.
    // In the third the turn goes round the origin, not round the peg, and carries the copy from
    // (0, 2) to (2, 0).
    const std::pair<const char*, Bounds> cases[] = {
        {R"({"group": "meshes/peg", "rotation": [0, 0, 90], "on": [3, 1, 0]})", {{2, 1, -0.5}, {4, 2, 0.5}}},
        {R"({"group": "meshes/peg", "position": [1, 0, 0], "repeat": 3, "step": [2, 1, 0], "mirror": "x"})",
         {{-5.5, -1, -0.5}, {5.5, 3, 0.5}}},
        {R"({"group": "meshes/peg", "position": [0, 2, 0], "repeat": 2, "turn": [0, 0, -90]})",
         {{-0.5, -0.5, -0.5}, {3, 3, 0.5}}},
    };
    for (const auto& [recipe, expected] : cases) {
        const Bounds bounds = Build(recipe)->Extent();
        EXPECT_LT(glm::distance(bounds.min, expected.min) + glm::distance(bounds.max, expected.max), 1e-3f) << recipe;
    }
}

// A shape that is only moved keeps its normals as they are; one that is turned, stretched or mirrored gets new ones.
// A sphere's come out as the exact normals of the ellipsoid that it becomes.
TEST_F(MeshRecipes, NormalsFollowTheSurfaceWhereverAShapeIsPut) {
    struct Case {
        const char* recipe;
        Vec3 centre;
        Vec3 scale{1};
    };
    const Case cases[] = {
        {R"({"sphere": 1, "sides": 16})", Vec3(0)},
        {R"({"sphere": 1, "sides": 16, "position": [3, -2, 5]})", {3, -2, 5}},
        {R"({"sphere": 1, "sides": 16, "position": [1, 0, 0], "repeat": 2, "step": [10, 0, 0]})", {11, 0, 0}},
        {R"({"sphere": 1, "sides": 16, "rotation": [30, 60, 0], "position": [0, 2, 0]})", {0, 2, 0}},
        {R"({"sphere": 1, "sides": 16, "scale": [1, 3, 0.5], "position": [0, 2, 0]})", {0, 2, 0}, {1, 3, 0.5}},
        {R"({"sphere": 1, "sides": 16, "scale": [-2, 1, 1], "position": [0, 0, 4]})", {0, 0, 4}, {-2, 1, 1}},
    };
    for (const auto& [recipe, centre, scale] : cases) {
        const Asset<const Mesh> mesh = Build(recipe);
        int astray = 0;
        for (const MeshVertex& vertex : mesh->Vertices()) {
            const Vec3 out = vertex.position - centre;
            if (glm::length(out) > 5) continue;  // the first copy
            // The normal of an ellipsoid points along its gradient, which is the offset divided by
            // the squared scale for each axis. Squaring also drops the sign of a mirrored axis, so
            // the expected normal still points outward at a scale of -2.
            astray += glm::dot(vertex.normal, glm::normalize(out / (scale * scale))) < 0.999f ||
                      std::abs(glm::length(vertex.normal) - 1) > 1e-4f;
        }
        EXPECT_EQ(astray, 0) << recipe;
        EXPECT_GT(Volume(*mesh), 0) << recipe << ": faces inward";
    }
}

TEST_F(MeshRecipes, BlendsTowardsTheChangedMembers) {
    const auto parasol =
        Build(R"([{"cone": [2, 0, 1], "sides": 8, "blend": {"scale": [0.25, 3, 0.25]}}, {"box": 0.1}])");
    // Halfway, the cone's height lies between 1 and 3, which is 2. Fully blended, its width of 4
    // shrinks to a quarter, 1. The small box has no blend and is too small to affect either
    // number.
    EXPECT_NEAR(parasol->Blended(0.5f)->Extent().Size().y, 2, 0.1f);
    EXPECT_NEAR(parasol->Blended(1)->Extent().Size().x, 1, 0.1f);
    EXPECT_NEAR(parasol->Extent().Size().x, 4, 0.2f);
}

// Templates that write the same recipe share its triangles, and a recipe file that is replaced is read again.
TEST_F(MeshRecipes, BuildsEachRecipeOnceUntilItsFileChanges) {
    Assets::Provide("meshes/post", R"({"type": "MeshRecipe", "shapes": {"box": [1, 2, 1], "bevel": 0}})");
    const Asset<const Mesh> first = Build(R"(["meshes/post", {"box": 1, "on": [0, 2, 0]}])");
    EXPECT_EQ(Build(R"(["meshes/post", {"box": 1, "on": [0, 2, 0]}])"), first);
    // Only the place of the upper box differs, and that is enough for a mesh of its own.
    EXPECT_NE(Build(R"(["meshes/post", {"box": 1, "on": [0, 3, 0]}])"), first);

    Assets::Provide("meshes/post", R"({"type": "MeshRecipe", "shapes": {"box": [1, 4, 1], "bevel": 0}})");
    // The text of this recipe is the same as before and only the file that it names has changed,
    // so a lookup by text alone would return the old mesh.
    const Asset<const Mesh> changed = Build(R"(["meshes/post", {"box": 1, "on": [0, 2, 0]}])");
    EXPECT_FLOAT_EQ(changed->Extent().min.y, -2);  // the post is centred
    EXPECT_FLOAT_EQ(first->Extent().min.y, -1);
}

// What the graphics side has a copy of is let go of, and built again when it is asked for.
TEST_F(MeshRecipes, LetsGoOfItsTrianglesAndBuildsTheSameAgain) {
    Assets::Provide("meshes/post", R"({"type": "MeshRecipe", "shapes": {"box": [1, 2, 1], "bevel": 0.1}})");
    const auto post = Build(R"(["meshes/post", {"cone": [1, 0, 1], "on": [0, 1, 0], "color": "#f00"}])");
    const auto triangles = [](const Mesh& mesh) {
        std::vector<float> numbers;
        for (const MeshVertex& vertex : mesh.Vertices())
            for (const Vec4& part : {Vec4(vertex.position, vertex.glow), Vec4(vertex.normal, 0), vertex.color})
                numbers.insert(numbers.end(), {part.x, part.y, part.z, part.w});
        numbers.insert(numbers.end(), mesh.Indices().begin(), mesh.Indices().end());
        return numbers;
    };
    // The numbers are compared exactly, so a rebuild must give the same vertices in the same
    // order, down to the last bit.
    const std::vector<float> built = triangles(*post);
    post->LetGoOfGeometry();
    EXPECT_EQ(triangles(*post), built);

    // The triangles are dropped before the file is replaced, so that Vertices has to build from
    // the new file. A mesh that is already in use must then throw rather than change its shape.
    post->LetGoOfGeometry();
    Assets::Provide("meshes/post", R"({"type": "MeshRecipe", "shapes": {"box": [1, 2, 1], "bevel": 0}})");
    EXPECT_THROW(post->Vertices(), std::runtime_error) << "the file that it names has other triangles now";

    const auto parasol = Build(R"({"cone": [2, 0, 1], "sides": 8, "blend": {"scale": [0.25, 3, 0.25]}})");
    parasol->LetGoOfGeometry();
    EXPECT_NEAR(parasol->Blended(1)->Extent().Size().x, 1, 0.1f) << "a blend shape keeps its triangles";
}

TEST_F(MeshRecipes, AWarmedTemplateKeepsItsMeshesForItsFirstInstance) {
    Assets::Provide("lamp", R"({"children": [{"MeshRenderer": {"mesh": {"box": 1}}},
                                              {"children": [{"MeshRenderer": {"mesh": {"sphere": 1}}}]}]})");
    Assets::Provide("broken", R"({"MeshRenderer": {"mesh": {"bx": 1}}})");
    TemplateWarmer warmer;
    // The second lamp adds no steps, and the broken template takes its step without throwing.
    for (const char* name : {"broken", "lamp", "lamp"}) warmer.Add(Template(name));
    int steps = 0;
    while (warmer.Step()) ++steps;
    EXPECT_EQ(steps, 4);  // each root, then each object below the lamp's root with what is below it

    // The meshes are made, and the lamp's first instance is given them.
    const std::shared_ptr<const Blueprint> blueprint = Blueprint::Load("lamp");
    std::vector<const Mesh*> warmed;
    for (const Blueprint* piece : {blueprint->children.at(0).get(), blueprint->children.at(1)->children.at(0).get()}) {
        // This form of any_cast returns null when the value is empty or of another type, so a mesh
        // that was not warmed stops the test at the next line. It has to be read before
        // Instantiate, which could otherwise have made the mesh itself.
        const auto* mesh = std::any_cast<Asset<const Mesh>>(&piece->components.at(0).values.at(0)->parsed);
        ASSERT_TRUE(mesh && *mesh);
        warmed.push_back(mesh->get());
    }
    SceneObject& lamp = Instantiate(Template("lamp"));
    std::vector<const Mesh*> meshes;
    for (const auto& renderer : lamp.FindAllInChildren<MeshRenderer>()) meshes.push_back(renderer->GetMesh().get());
    EXPECT_THAT(meshes, testing::UnorderedElementsAreArray(warmed));
    EXPECT_THROW(Instantiate(Template("broken")), AssetError);  // reported where it is built, as before
}

// The game's warmer reads a little at the end of each frame, and the rest in the time that a host has to spare.
TEST_F(MeshRecipes, TheWarmingReadsAPieceEachFrameAndTheRestWhenTheHostIsIdle) {
    // Looks only at whether a value has been parsed and builds nothing, so asking does not disturb
    // the result.
    const auto parsed = [](const std::string& name) {
        std::vector<bool> made;
        for (const auto& piece : Blueprint::Load(name)->children)
            made.push_back(piece->components.at(0).values.at(0)->parsed.has_value());
        return made;
    };
    std::string lamp = R"({"children": [)";
    // Every sphere has its own radius, from 1 to 400, so that no two share a mesh and each one is
    // separate work.
    for (int i = 0; i < 400; ++i)
        lamp += fmt::format(R"({}{{"MeshRenderer": {{"mesh": {{"sphere": {}}}}}}})", i ? "," : "", 1 + i);
    Assets::Provide("lamp", lamp + "]}");
    Assets::Provide("chair", R"({"children": [{"MeshRenderer": {"mesh": {"box": 1}}}]})");
    Engine::System<TemplateWarming>().Add(Template("lamp"));
    Engine::System<TemplateWarming>().Add(Template("chair"));
    support::RunFrames(3);
    const std::vector<bool> afterAFewFrames = parsed("lamp");
    EXPECT_TRUE(afterAFewFrames.front());
    EXPECT_FALSE(afterAFewFrames.back()) << "three frames give it about a millisecond";
    // The chair was added last and waits until the lamp is done.
    EXPECT_THAT(parsed("chair"), testing::ElementsAre(false));
    // The deadline is an hour away, so the work runs out long before the time does.
    runtime.RunIdle(std::chrono::steady_clock::now() + std::chrono::hours(1));
    EXPECT_THAT(parsed("lamp"), testing::Each(true));
    EXPECT_THAT(parsed("chair"), testing::ElementsAre(true));
}

TEST_F(MeshRecipes, SaysWhatIsWrongAndWhere) {
    Assets::Provide("meshes/loop", R"({"type": "MeshRecipe", "shapes": {"group": "meshes/loop"}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"box": 1}, {"box": 1, "colour": "#fff"}])", "/mesh/1/colour"},
        {R"({"box": 1, "sphere": 1})", "has no \"sphere\""},
        {R"({"color": "#fff"})", "expected a box"},
        {R"({"box": [1, 0, 1]})", "above 0"},
        {R"({"box": 1, "scale": 0})", "cannot be 0"},
        {R"({"box": 1, "mirror": "w"})", "letters"},
        {R"({"box": 1, "repeat": 0})", "1 to"},
        {R"({"lathe": []})", "two points"},
        {R"({"extrude": []})", "outline"},
        {R"({"tube": [[0, 0, 0], [0, 0, 0]]})", "two different points"},
        {R"({"sphere": 1, "blend": {"sides": 4}})", "number of corners"},
        {R"("meshes/loop")", "contains itself"},
        {R"({"box": 1}, "material": {"shader": "velvet"})", "no shader"},
        {R"({"box": 1}, "material": {"_Stripes": 1})", "has no \"_Stripes\""},
        {R"({"box": 1}, "material": {"texture": "missing"})", "no picture"},
    };
    // Build has to be wrapped in a function, because the matcher makes the call itself and catches
    // what it throws. Only a part of the message is compared, such as the path "/mesh/1/colour",
    // which counts from 0 and so names the second shape.
    for (const auto& [recipe, complaint] : cases)
        EXPECT_THAT([&] { Build(recipe); }, testing::ThrowsMessage<AssetError>(HasSubstr(complaint))) << recipe;
}

}  // namespace
}  // namespace engine
