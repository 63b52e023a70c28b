#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "playtest/bot/ballistics.h"
#include "playtest/bot/route.h"

namespace playtest {

// A move that is worth trying. The cost is for its narrowness and risk, and for those of the jumps after it.
struct Option {
    Move move;
    float cost = 0;
};

// A run of ticks in which the bottle can be tapped, sampled evenly.
struct Stretch {
    std::vector<Takeoff> takeoffs;
    std::vector<int> sides;
    int spacing = 1;    // ticks
    bool open = false;  // the bottle could wait on beyond its end
};

// Orders the moves from one place by prediction, the most forgiving first.
class Planner {
public:
    Planner(const Terrain& terrain, const Ballistics::Rules& rules, const Goal& goal);

    // How far along a place is, in metres. In the tower it has to have the stars below it; `stars` are gained on top
    // of those that the bottle has.
    float Progress(engine::Vec2 position, unsigned stars = 0) const;
    // Their ticks are the terrain's. A thorough list also has the moves that seem hopeless.
    std::vector<Option> Rank(std::span<const Stretch> stretches, bool thorough);

private:
    // One way of playing a fan.
    struct Choice {
        int delay = 0;
        int window = 0;  // the run of safe delays around it
        float offCenter = 0;
        Landing landing;
    };
    struct Hop {
        float cost = 0;
        Landing landing;
    };
    struct Candidate {
        Option option;
        Landing landing;
    };
    using Cell = std::pair<int, int>;

    static std::vector<Choice> Choose(const Fan& fan, bool thorough);
    void AddCandidates(const Stretch& stretch, int side, int secondSide, bool thorough);
    std::vector<Option> PickVaried(size_t count);
    float HopCost(const Choice& choice, int window, int takeoffTick) const;
    float CostAfter(const Landing& landing, unsigned stars, int hopsLeft);
    const std::vector<Hop>& HopsFrom(engine::Vec2 position);
    std::vector<int> Sides() const;

    Ballistics _ballistics;
    Goal _goal;
    bool _climbing;
    std::vector<const Feature*> _stars;  // still to be taken
    float _target = 0;                   // the progress that ends the look ahead
    int _lastTick = 0;
    std::vector<Candidate> _candidates;
    std::map<Cell, std::vector<Hop>> _hops;
    std::map<std::tuple<Cell, unsigned, int>, float> _costs;
};

}  // namespace playtest
