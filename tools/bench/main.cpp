/*
 * Runs the registered measurements and turns their verdict into the exit code. Without an
 * argument, a new process is started for each name, so none inherits another's warm caches or
 * memory; with a name, that one runs right here. The "micro" measurement hands over to Google
 * Benchmark, whose results reach the same table through Report.
 */
#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "bench/program.h"
#include "engine/core/log.h"

namespace {

using namespace bench;

// Puts Google Benchmark's results into the table; of repeated runs, their median.
class TableReporter : public benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const auto budget = run.counters.find("budget");
            // The budget counter is in seconds: 0.014 becomes 14 for a benchmark shown in
            // milliseconds. Without a counter, 0 is passed.
            const double scale = benchmark::GetTimeUnitMultiplier(run.time_unit);
            Report(run.run_name.function_name, run.GetAdjustedRealTime(),
                   budget == run.counters.end() ? 0 : budget->second * scale,
                   benchmark::GetTimeUnitString(run.time_unit), run.report_label);
        }
    }
};

void RunMicroBenchmarks() {
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

const Measurement micro("micro", RunMicroBenchmarks);

bool RunAll() {
    ReportHeading();
    bool held = true;
    // AwaitEnd stands before "&& held", so one failure does not keep the later measurements from
    // running.
    for (const std::string& name : Measurement::Names())
        held = Program("upright_bench", {name, "--benchmark_min_time=0.2"}).AwaitEnd() && held;
    return held;
}

bool RunOne(std::string_view name) {
    if (Measurement::Run(name)) return HaveAllHeld();
    throw std::runtime_error(fmt::format("expected one of: {}", fmt::join(Measurement::Names(), ", ")));
}

}  // namespace

// Fails when a figure is over its budget.
int main(int argc, char** argv) {
    // Takes the flags it knows out of argv, which leaves the measurement's name as argv[1].
    benchmark::Initialize(&argc, argv);
    engine::Log::SetEnabled(false);
    bool held = false;
    engine::Guarded([&] { held = argc > 1 ? RunOne(argv[1]) : RunAll(); });
    return held ? 0 : 1;
}
