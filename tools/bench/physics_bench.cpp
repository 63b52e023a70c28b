/*
 * Times one engine frame over a crowded scene that has been left to settle, so the figure is the
 * cost of keeping objects, not of collisions dying down.
 */
#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace {

using namespace engine;

SceneObject& AddBox(Vec3 position, float size) {
    SceneObject& box = SceneObject::Create("Box");
    box.SetPosition(position);
    box.Add<BoxCollider>().SetSize(Vec3(size));
    return box;
}

// 500 objects: 299 pieces of furniture, 30 loose things asleep on them, a bottle that never sleeps, 40 triggers and
// 130 without physics.
void FrameAtRest(benchmark::State& state) {
    Engine runtime;
    // Centred at -0.5 with size 1, the tops lie at height 0, where the loose boxes (0.15, half of
    // 0.3) and the bottle (0.4, half of 0.8) rest exactly.
    for (int i = 0; i < 299; ++i) AddBox({i * 1.5f, -0.5f, 0}, 1);
    // Starts at 1, because the bottle stands on piece 0.
    for (int i = 1; i <= 30; ++i) AddBox({i * 1.5f, 0.15f, 0}, 0.3f).Add<RigidBody>();
    for (int i = 0; i < 40; ++i) AddBox({i * 6.0f, 1, 0}, 1).Get<Collider>().SetTrigger(true);
    for (int i = 0; i < 130; ++i) SceneObject::Create("Scenery");
    Assets::Provide("bottle", R"({"position": [0, 0.4, 0], "RigidBody": {"planar": true, "canSleep": false},
                                  "BoxCollider": {"size": [0.3, 0.8, 0.3]}})");
    Instantiate(Template("bottle"));
    // Off the clock: gives the loose boxes time to fall asleep before the timing starts.
    for (int frame = 0; frame < 300; ++frame) runtime.RunFrame();

    for (auto _ : state) runtime.RunFrame();
    bench::SetBudget(state, 50e-6);
}
BENCHMARK(FrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
