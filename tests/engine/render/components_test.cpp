/*
 * Checks cameras, materials and trails from the outside: a test builds scene objects from JSON,
 * drives them through their public methods and compares what comes back. The three suite names are
 * aliases of one fixture, so they only group the tests.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Cameras = support::EngineTest;
using Materials = support::EngineTest;
using Trails = support::EngineTest;

TEST_F(Cameras, ScreenPointsAgreeWithThePictureAndConvertBack) {
    for (const char* json : {R"({"position": [2, 4.4, -10], "rotation": [11, 5, 0], "scale": 3, "Camera": {}})",
                             R"({"position": [2, 4.4, -10], "Camera": {"orthographic": true}})"}) {
        const Camera& camera = support::Build(json).Get<Camera>();
        const Vec3 world(3, 1, 0.5f);
        const Vec3 screen = camera.WorldToScreenPoint(world);
        // The expected point comes straight from the matrices. After the division by w, -1 to 1
        // becomes 0 to 1080 across and 0 to 1920 up, so the centre of the view lands on (540,
        // 960).
        const Vec4 drawn = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(world, 1);
        EXPECT_LT(glm::distance(Vec2(screen), (Vec2(drawn) / drawn.w + 1.0f) * Vec2(540, 960)), 0.01f) << json;
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-4f) << json;
        EXPECT_GT(screen.x, 540);
        EXPECT_LT(screen.y, 960);
    }
}

TEST_F(Cameras, TheMainOneIsTheRunningOneWithPerspective) {
    support::Build(R"({"Camera": {"orthographic": true, "depth": -1}})");
    SceneObject& house = support::Build(R"({"Camera": {}})");
    SceneObject& park = support::Build(R"({"active": false, "Camera": {}})");
    EXPECT_EQ(Camera::Main(), house.Find<Camera>());
    house.SetActive(false);
    park.SetActive(true);
    EXPECT_EQ(Camera::Main(), park.Find<Camera>());
    park.Destroy();
    support::RunFrames(1);
    // The orthographic camera is still active here, yet it does not count as the main one.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Materials, AnOwnInstanceChangesOneRendererAndStillFollowsTheSharedValues) {
    Assets::Provide("materials/paint", R"({"type": "Material", "_Color": "#ff0000"})");
    const char* const json = R"({"MeshRenderer": {"mesh": {"box": 1}, "material": "materials/paint"}})";
    auto& burnt = support::Build(json).Get<MeshRenderer>();
    auto& other = support::Build(json).Get<MeshRenderer>();
    burnt.OwnMaterial().SetColor(kBlack);
    // This is set after burnt got its own instance. That instance never set the value itself, so
    // 30 has to reach it through the shared material.
    other.SharedMaterial().SetFloat("_UVRotation", 30);
    EXPECT_EQ(other.OwnMaterial().GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(burnt.OwnMaterial().GetColor(), kBlack);
    EXPECT_EQ(burnt.OwnMaterial().GetFloat("_UVRotation"), 30);

    // Black was a change on top of the old shared material and must not survive the new one.
    burnt.SetSharedMaterial(std::make_shared<Material>());
    EXPECT_EQ(burnt.OwnMaterial().GetColor(), kWhite);
}

TEST_F(Trails, KeepOnlyTheRecentWayAndClearAtANegativeLifetime) {
    SceneObject& object = support::Build(R"({"TrailRenderer": {"time": 0.25}})");
    auto& trail = object.Get<TrailRenderer>();
    for (int frame = 0; frame < 100; ++frame) {
        object.SetPosition({frame, 0, 0});
        support::RunFrames(1);
    }
    // A lifetime of 0.25 seconds at 60 frames a second leaves about 15 of the 100 points.
    EXPECT_NEAR(trail.PointCount(), 15, 1);
    trail.SetLifetime(-0.25f);
    support::RunFrames(1);
    EXPECT_EQ(trail.PointCount(), 0);
}

}  // namespace
}  // namespace engine
