/*
 * Times two things on the same sample panel: a whole engine frame without input, and a single
 * raycast at a fixed point with no frame run in between. Neither sets a budget.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/pointer.h"

namespace {

using namespace engine;

// A page of widgets with a list, which nobody touches.
void IdleUiFrame(benchmark::State& state) {
    Engine runtime;
    Instantiate(Template("samples/panel"));
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(IdleUiFrame);

void UiRaycast(benchmark::State& state) {
    Engine runtime;
    Instantiate(Template("samples/panel"));
    for (auto _ : state) benchmark::DoNotOptimize(RaycastUi({540, 960}));
}
BENCHMARK(UiRaycast);

}  // namespace
