/*
 * Runs small prop effects in a bare engine scene, without the game around them, and checks what a
 * player would see: material offsets, angles, positions and active flags. Objects come from sample
 * templates or from inline JSON. Effects advance only as frames are run, so each test changes a
 * transform or the screen, runs a few frames and then measures.
 */
#include "engine/animation/particle_system.h"
#include "engine/core/application.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/props/effects/liquid_rotation.h"
#include "game/props/scenery/placement.h"
#include "support/engine_test.h"

namespace game {
namespace {

using support::Build;
using support::RunFrames;
using support::RunSeconds;
using PropEffects = support::EngineTest;

TEST_F(PropEffects, LiquidSwingsAndSettlesLevel) {
    SceneObject& bottle = Instantiate(Template("samples/liquid_bottle"));
    SceneObject& calm = Instantiate(Template("samples/liquid_bottle"));
    calm.Get<Vfx::LiquidRotation>().Config.EnergyDamping = 0;
    const auto angle = [](SceneObject& model) {
        return model.FindChild("Liquid")->Get<MeshRenderer>().OwnMaterial().GetFloat("_UVRotation");
    };
    RunFrames(2);
    for (SceneObject* model : {&bottle, &calm}) model->SetEuler({0, 0, 350});  // a turn of -10 degrees
    RunFrames(1);
    // Comes to about 9.825, just short of the 10 degrees that level the liquid. Without damping of
    // its energy the other bottle is there by the eighth frame, while this one has swung more than
    // a degree away.
    EXPECT_NEAR(angle(bottle), 5 + 0.5 * 0.95 * (10 + 0.95 * 5 * 2 / 60), 0.001);
    RunFrames(7);
    EXPECT_NEAR(angle(calm), 10, 0.1);
    EXPECT_GT(std::abs(angle(bottle) - 10), 1);
    RunSeconds(6);
    EXPECT_NEAR(angle(bottle), 10, 0.1);
}

TEST_F(PropEffects, SandRunsAtRestAndReturnsInFlight) {
    SceneObject& glass = Instantiate(Template("samples/hourglass"));
    const auto level = [&] { return glass.FindChild("Top")->Get<MeshRenderer>().OwnMaterial().TextureOffset().y; };
    // The offset falls by 0.1 a second, so 1.25 s give -0.125. It ends at -0.25, due after 2.5 s,
    // and must still stand there after 3.25 s.
    RunSeconds(1.25);
    EXPECT_NEAR(level(), -0.125, 0.01);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(level(), -0.25f);
    EXPECT_FLOAT_EQ(glass.FindChild("Heap")->LocalScale().y, 1);
    EXPECT_FALSE(glass.FindChild("Trickle")->Get<ParticleSystem>().IsPlaying());
    // A move of 0.1 within one frame counts as flight and refills the top at once.
    glass.SetPosition({0, 0.1f, 0});
    RunFrames(1);
    EXPECT_FLOAT_EQ(level(), 0);
}

TEST_F(PropEffects, BubblesEndWithTheirSkin) {
    SceneObject& skin = Build(R"({"PremiumBubbles": {"premiumBubblesTemplate": "effects/bubbles"}})");
    const auto bubbles = [] { return Engine::CurrentScene().Find<ParticleSystem>(); };
    skin.SetPosition({3, 2, 0});
    RunFrames(2);
    ASSERT_TRUE(bubbles());
    EXPECT_EQ(bubbles()->Object().Position(), skin.Position());
    skin.Destroy();
    RunFrames(2);
    EXPECT_FALSE(bubbles());
}

TEST_F(PropEffects, ALockedChildOfASpinningObjectStaysLevelAndShowsOnlyAtRest) {
    SceneObject& spinner = Build(R"({"Rotator": {"_rotationDirection": [0, 0, 1], "_rotationSpeed": 90},
        "ToggleActiveOnStop": {"_target": "Badge"}, "children": [{"name": "Badge", "LockRotation": {}}]})");
    const SceneObject& badge = *spinner.FindChild("Badge");
    RunFrames(30);
    // Thirty frames are half a second, and 90 degrees a second make 45.
    EXPECT_NEAR(spinner.Euler().z, 45, 0.1);
    EXPECT_NEAR((badge.Rotation() * Vec3(1, 0, 0)).y, 0, 0.001);
    // Rest is judged by movement, not by rotation, for the spinner keeps turning. Hiding comes
    // first, so the second pass also proves that the badge returns.
    for (const auto& [rise, shown] : {std::pair{0.5f, false}, {0.005f, true}}) {
        spinner.SetPosition(spinner.Position() + Vec3(0, rise, 0));
        RunFrames(1);
        EXPECT_EQ(badge.IsActive(), shown) << rise;
    }
}

TEST_F(PropEffects, NoiseScrollsInStepsAndStopsWhileDisabled) {
    SceneObject& screen = Build(R"({"MeshRenderer": {"mesh": {"box": 1}},
        "UVNoise": {"renderModel": ".", "uvRand": [0, 0], "smoothScroll": [6, 0]}})");
    const auto offset = [&] { return screen.Get<MeshRenderer>().OwnMaterial().TextureOffset().x; };
    RunSeconds(0.1);
    // Later readings are compared with this one, so the test doesn't depend on where the scroll
    // begins.
    const float first = offset();
    RunSeconds(0.7);
    EXPECT_NEAR(offset() - first, 0.2, 0.001);
    screen.SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(offset() - first, 0.2, 0.001);
}

TEST_F(PropEffects, ASidePlatformRemembersHavingBeenSeen) {
    Screen::SetSize(1000, 1333);
    Build(R"({"position": [0, 0, -10], "Camera": {}})");
    SceneObject& side = Build(R"({"PlatformLeftSide": {},
        "PositionOffsetRandomizer": {"offsetFrom": [-50, 0, 0], "offsetTo": [-40, 0, 0]}})");
    auto& platform = side.Get<PlatformLeftSide>();
    EXPECT_NEAR(side.Position().x, -45, 5);
    EXPECT_FALSE(platform.IsPlatformSeen());
    for (const float x : {0.0f, 50.0f}) {
        side.SetPosition({x, 0, 0});
        // No frame runs between the move and this question, so the call itself has to look and
        // remember. At x = 50 the platform is off screen, and the answer is true only thanks to
        // the call at 0.
        EXPECT_TRUE(platform.IsPlatformSeen());
        EXPECT_EQ(platform.IsSideOffScreen(), x > 0);
    }
}

TEST_F(PropEffects, WideScreenWallsExistOnlyOnSquarishScreens) {
    Build(R"({"position": [7, 0, -10], "Camera": {}})");
    // The limit is a height of 1.61 times the width, itself included. Walls that are kept take
    // their x from the camera, here 7, and keep their own y.
    for (const auto& [height, kept] : {std::pair{1333, true}, {1610, true}, {1611, false}}) {
        Screen::SetSize(1000, height);
        const SceneObject& walls = Build(R"({"position": [0, 2, 0], "WallsForWideScreen": {}})");
        RunFrames(1);
        EXPECT_EQ(walls.IsActive(), kept) << height;
        EXPECT_EQ(walls.Position(), Vec3(kept ? 7 : 0, 2, 0));
    }
}

}  // namespace
}  // namespace game
