/*
 * Checks how particles are emitted, moved, counted and drawn, by running systems for a known
 * number of frames and comparing with simple arithmetic. Some tests emit by hand, others let Play
 * or enabling start the emission. A parent system passes Play and Stop on to the systems below it.
 * The last test goes through a DrawList to the vertices themselves.
 */
#include "engine/animation/particle_system.h"

#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using support::Build;
using support::RunFrames;
using ParticleSystemTest = support::EngineTest;

TEST_F(ParticleSystemTest, EmittedParticlesCanBeSteeredAndKeepItPlayingUntilTheyDie) {
    auto& system = Build(R"({"position": [5, 0, 0], "scale": 0.01, "ParticleSystem":
        {"lifetime": 1, "speed": 200, "spread": 0, "size": 50, "maxParticles": 8}})")
                       .Get<ParticleSystem>();
    // A copy of the game's generator. If both still give the same number at the end, the particles
    // drew none from it.
    Random untouched = Random::Game();
    EXPECT_FALSE(system.IsPlaying());
    system.Emit(10);
    // The request for ten is cut to maxParticles.
    ASSERT_EQ(system.Particles().size(), 8u);
    system.Particles()[0].position.x = -3;
    RunFrames(30);
    // The object's scale applies to speed and size: 200 * 0.01 is 2 units a second, so half a
    // second lifts a particle by 1, and size 50 becomes 0.5. Moving the first particle by hand
    // must not affect the second.
    EXPECT_NEAR(glm::distance(system.Particles()[0].position, Vec3(-3, 1, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(system.Particles()[1].position, Vec3(5, 1, 0)), 0, 1e-3);
    EXPECT_FLOAT_EQ(system.Particles()[1].size, 0.5f);
    EXPECT_TRUE(system.IsPlaying());
    // Brings the total to 62 frames, just past the lifetime of one second.
    RunFrames(32);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Random::Game().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, PlayAndStopReachTheSystemsBelowAndDisablingClearsThem) {
    SceneObject& fire = Build(R"({"ParticleSystem": {"loop": true, "rate": 20, "lifetime": 5},
        "children": [{"name": "Sparks", "ParticleSystem": {"burst": 7, "lifetime": 5}}]})");
    auto& flame = fire.Get<ParticleSystem>();
    auto& sparks = fire.FindChild("Sparks")->Get<ParticleSystem>();
    flame.Play();
    RunFrames(91);
    flame.Stop();
    // After Stop the system no longer counts as playing, although its particles live on.
    EXPECT_FALSE(flame.IsPlaying());
    RunFrames(30);
    // At 20 a second, 91 frames give 30 particles. None are added after Stop, and with a lifetime
    // of 5 none have died yet.
    EXPECT_EQ(flame.Particles().size(), 30u);
    EXPECT_EQ(sparks.Particles().size(), 7u);

    fire.SetActive(false);
    EXPECT_TRUE(flame.Particles().empty());
    // Play on an inactive object is remembered, and the burst happens once the object is enabled.
    flame.Play();
    RunFrames(5);
    fire.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(sparks.Particles().size(), 7u);
}

TEST_F(ParticleSystemTest, ATrailFollowsThePathButNotATeleport) {
    SceneObject& bottle = Build(R"({"ParticleSystem": {"playOnEnable": true, "loop": true, "ratePerMetre": 4}})");
    RunFrames(1);
    // The first move covers one metre and leaves 4 particles. The second covers 29, which would
    // add 116 as a path, but must add none.
    for (const float x : {1.0f, 30.0f}) {
        bottle.SetPosition({x, 0, 0});
        RunFrames(1);
        EXPECT_EQ(bottle.Get<ParticleSystem>().Particles().size(), 4u);
    }
}

TEST_F(ParticleSystemTest, LocalParticlesAreDrawnWhereTheirObjectIsWithTheLookOfTheirAge) {
    const Camera& camera = Build(R"({"position": [0, 0, -10], "Camera": {}})").Get<Camera>();
    SceneObject& object = Build(R"({"ParticleSystem": {"local": true, "speed": 0, "size": 1, "lifetime": 1,
        "colors": ["#ff0000"], "sizeOverLife": [0, 1], "alphaOverLife": [1, 0]}})");
    object.Get<ParticleSystem>().Emit(1);
    RunFrames(30);
    // Moved after the emission, so the particle has to follow its object.
    object.SetPosition({1, 2, 0});
    DrawList list(camera);
    list.Collect(object);
    ASSERT_EQ(list.Vertices().size(), 4u);
    // At half its life the particle has size 0.5, so a corner lies 0.25 from the centre: 1 - 0.25
    // and 2 + 0.25. The alpha has fallen to 0.5 likewise.
    EXPECT_NEAR(glm::distance(list.Vertices()[0].position, Vec3(0.75f, 2.25f, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(list.Vertices()[0].color.ToVec4(), Vec4(1, 0, 0, 0.5f)), 0, 1e-3);
}

}  // namespace
}  // namespace engine
