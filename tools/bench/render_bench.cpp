/*
 * Times drawing a furnished room at each quality, with game frame, drawing and reading back in one
 * figure. The scene follows a scripted jump of 53 frames, and a run covers exactly one jump, so
 * that each run averages the same pictures.
 */
#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/painter.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace {

using namespace engine;

// The furnished room under a menu at 540 x 960, with the bottle in flight and the camera following it. Reading the
// picture back stands for showing it.
void DrawRoom(benchmark::State& state, EQuality quality) {
    Engine runtime;
    const OffscreenContext context;
    Painter painter(quality);
    SceneObject& bottle = *Instantiate(Template("samples/living_room")).FindChild("Bottle");
    Instantiate(Template("samples/menu"));
    SceneObject& camera = Camera::Main()->Object();

    int frame = 0;
    const auto draw = [&] {
        // Goes from 0 to 52/53 and starts again. The height is a parabola from 1.3 that peaks near
        // 1.3 + 9.5 / 4 = 3.7 halfway, during one full turn.
        const float flight = static_cast<float>(frame++ % 53) / 53;
        bottle.SetPosition({-2.1f + 2.3f * flight, 1.3f + 9.5f * flight * (1 - flight), 0});
        bottle.SetEuler({0, 0, -360 * flight});
        camera.SetPosition({bottle.Position().x + 1.6f, 4.4f, -10});
        runtime.RunFrame();
        painter.DrawScene({540, 960});
        benchmark::DoNotOptimize(painter.ReadPicture());
    };
    // It also uses up frame 0, so the timed frames are 1 to 53, and the last wraps to place 0:
    // each place once.
    draw();  // compiles the shaders
    for (auto _ : state) draw();
    bench::SetBudget(state, 14e-3);
}

void AsMedianOfJumps(benchmark::internal::Benchmark* run) {
    // The iterations must match the 53 frames of a jump. Of the five repetitions, TableReporter
    // keeps the median.
    run->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Iterations(53)
        ->Repetitions(5)
        ->ReportAggregatesOnly();
}

BENCHMARK_CAPTURE(DrawRoom, high, EQuality::High)->Apply(AsMedianOfJumps);
BENCHMARK_CAPTURE(DrawRoom, low, EQuality::Low)->Apply(AsMedianOfJumps);

}  // namespace
