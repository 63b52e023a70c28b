/*
 * Times a frame of an engine without added objects, with no budget set.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"

namespace {

using namespace engine;

void EmptyFrame(benchmark::State& state) {
    Engine runtime;
    for (auto _ : state) runtime.RunFrame();
}
BENCHMARK(EmptyFrame);

}  // namespace
