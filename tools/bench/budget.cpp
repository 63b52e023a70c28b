/*
 * Times the game's work and prints each figure against its budget. Measurements register under a
 * name as they are constructed and are later run by that name, while Report remembers whether a
 * budget was exceeded. TimedGame supplies figures per frame: a command or a timed step restarts
 * the lap, and the end of each frame closes one lap and opens the next.
 */
#include "bench/budget.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>

#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "playtest/outcomes.h"

namespace bench {
namespace {

constexpr int kPastTheTutorial = 1000;  // rooms

// Once a figure exceeds its budget this stays false for the rest of the process.
bool allHeld = true;

// A static inside the function is built on first use, so a Measurement constructed during static
// initialisation in another source file finds the map ready.
std::map<std::string_view, void (*)()>& Measurements() {
    static std::map<std::string_view, void (*)()> measurements;
    return measurements;
}

void PrintRow(std::string_view what, std::string_view figure, std::string_view budget, std::string_view verdict,
              std::string_view note) {
    fmt::print("{:<36} {:>12} {:>10}  {:<5} {}\n", what, figure, budget, verdict, note);
    std::fflush(stdout);
}

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void Report(std::string_view what, double figure, double budget, std::string_view unit, std::string_view note) {
    const std::string shown = fmt::format("{:.2f} {}", figure, unit);
    if (budget <= 0) return PrintRow(what, shown, "", "", note);
    allHeld = allHeld && figure <= budget;
    PrintRow(what, shown, fmt::format("{:.3g} {}", budget, unit), figure <= budget ? "holds" : "OVER", note);
}

void ReportHeading() {
    PrintRow("", "measured", "budget", "", "");
}

bool HaveAllHeld() {
    return allHeld;
}

void SetBudget(benchmark::State& state, double seconds) {
    state.counters["budget"] = seconds;
}

Measurement::Measurement(std::string_view name, void (*run)()) {
    // The map keeps a view, so the name's text must outlive it. A second measurement of the same
    // name is ignored.
    Measurements().emplace(name, run);
}

std::vector<std::string> Measurement::Names() {
    std::vector<std::string> names;
    for (const auto& [name, run] : Measurements()) names.emplace_back(name);
    return names;
}

bool Measurement::Run(std::string_view name) {
    const auto found = Measurements().find(name);
    if (found != Measurements().end()) found->second();
    return found != Measurements().end();
}

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(samples);
    // Takes the nearest rank: for 10 samples a share of 0.95 gives ceil(9.5) = 10, so index 9, the
    // largest. The share must be above 0 and at most 1 to stay within the samples.
    return samples[static_cast<size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

TimedGame::TimedGame() {
    ReachMenu();
    // Subscribed after the menu is reached, so the frames of starting up are not recorded.
    session.AfterFrame.Subscribe(this, [this] {
        const double now = ThreadMilliseconds();
        _frames.push_back(now - std::exchange(_lapStart, now));
    });
}

playtest::Json TimedGame::Try(const std::string& line) {
    // Leaves out the time the caller spent since the last frame.
    _lapStart = ThreadMilliseconds();
    return session.Execute(line);
}

void TimedGame::StartEndlessRun() {
    auto& gameData = engine::Engine::ApplicationScope().Get<game::IGameDataService>();
    gameData.EndlessMode().SetEndlessTutorialProgress(kPastTheTutorial);
    Do("load endless");
    StartRun(*this);
}

std::vector<double> TimedGame::TimeFrames(const std::function<void()>& step) {
    _frames.clear();
    _lapStart = ThreadMilliseconds();
    step();
    return _frames;
}

}  // namespace bench
