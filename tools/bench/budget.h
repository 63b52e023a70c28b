#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/player.h"

namespace benchmark {
class State;
}

namespace bench {

// One row of the table. A budget of 0 is none.
void Report(std::string_view what, double figure, double budget, std::string_view unit, std::string_view note = "");
void ReportHeading();
bool HaveAllHeld();

// Gives a Google Benchmark its row's budget, for one iteration.
void SetBudget(benchmark::State& state, double seconds);

// Reports rows about the whole game. Each gets a new process, so that it pays for whatever is loaded on first use.
class Measurement {
public:
    Measurement(std::string_view name, void (*run)());

    static std::vector<std::string> Names();
    static bool Run(std::string_view name);  // false when there is none of that name
};

// Milliseconds of work, which waiting for a busy processor does not add to.
double ThreadMilliseconds();
double ProcessMilliseconds();
double WallMilliseconds();

// The value that this share of the samples does not exceed.
double Percentile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) {
    return Percentile(samples, 0.5);
}

// A new game in its main menu, with a stopwatch on the game work of each frame. What a command does before its first
// frame counts toward that frame.
class TimedGame : public playtest::Player, public engine::Tracked {
public:
    TimedGame();

    playtest::Json Try(const std::string& line) override;
    // Past the tutorial, during which no room is removed.
    void StartEndlessRun();
    // The milliseconds of each frame that the step runs.
    std::vector<double> TimeFrames(const std::function<void()>& step);

    playtest::Session session{{}};

private:
    std::vector<double> _frames;
    double _lapStart = 0;
};

}  // namespace bench
