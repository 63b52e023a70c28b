/*
 * Ranks the moves worth trying from a set of takeoffs, cheapest first. Rank sets a target some
 * metres ahead, has Ballistics fly the takeoffs, lets Choose pick delays from the resulting fans,
 * and prices each by how hard it is (HopCost) and how the run can go on from its landing
 * (CostAfter, up to three hops deep). PickVaried then takes the best while spreading its picks.
 * The remembered costs and hops build on the target and the last tick, so Rank must set these
 * first.
 */
#include "playtest/bot/planner.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr int kWideWindow = 60;  // ticks; a wider one is no easier
constexpr float kLookAhead = 7;  // metres
constexpr int kHopsAhead = 3;
constexpr float kCellSize = 0.12f;
constexpr float kStarWorth = 3;  // metres

// Costs. A window of 20 ticks costs 4 and one of 6 ticks 18, so a place with no known way on, which may well be a
// carrier or a launcher, is tried before a very narrow jump.
constexpr float kNarrowness = 120;
constexpr float kDeadEnd = 8;
constexpr float kPerMetreLeft = 2;
constexpr float kLeapOfFaith = 6;
constexpr float kHopeless = 25;
constexpr float kRepetition = 4;

constexpr size_t kQuickOptions = 16;
constexpr size_t kThoroughOptions = 120;

// Null when the first jump had ended before that delay, or had no second tap.
const Landing* LandingAt(const Fan& fan, int delay) {
    if (delay == 0) return &fan.single;
    return delay < std::ssize(fan.doubles) ? &fan.doubles[delay] : nullptr;
}

// The first and last index of the run around `index` for which the test holds.
template <class Test>
std::pair<int, int> RunAround(int index, int first, int end, Test test) {
    // The index itself is not tested, and the end is not part of the range, though the last index
    // returned is part of the run.
    int low = index, high = index;
    while (low > first && test(low - 1)) --low;
    while (high + 1 < end && test(high + 1)) ++high;
    return {low, high};
}

std::pair<int, int> CellOf(Vec2 position) {
    // Landings in one cell share what was worked out for the first of them.
    return {std::lround(position.x / kCellSize), std::lround(position.y / kCellSize)};
}

}  // namespace

Planner::Planner(const Terrain& terrain, const Ballistics::Rules& rules, const Goal& goal)
    : _ballistics(terrain, rules), _goal(goal), _climbing(rules.edges.has_value()) {
    for (const Feature& feature : terrain.Features())
        if (feature.role == ERole::Star) _stars.push_back(&feature);
}

float Planner::Progress(Vec2 position, unsigned stars) const {
    if (!_climbing) return position.x;
    float height = position.y, missing = 0;
    for (const Feature* star : _stars) {
        if (stars & star->starBit) continue;
        // Height above a missing star counts against the bottle: at 10 m with one missed at 8 m,
        // the height falls to 7 and the star costs 3 more, which leaves 4. With the star taken it
        // is 10.
        const float level = star->sweep.Center().y;
        height = std::min(height, level - 0.5f * std::max(0.0f, position.y - level));
        missing += kStarWorth;
    }
    return height - missing;
}

std::vector<Option> Planner::Rank(std::span<const Stretch> stretches, bool thorough) {
    _target = std::numeric_limits<float>::lowest();
    for (const Stretch& stretch : stretches) {
        for (const Takeoff& takeoff : stretch.takeoffs) {
            _target = std::max(_target, Progress(takeoff.position) + kLookAhead);
            _lastTick = takeoff.tick;
        }
    }
    for (const Stretch& stretch : stretches)
        for (const int side : stretch.sides)
            for (const int secondSide : Sides()) AddCandidates(stretch, side, secondSide, thorough);
    return PickVaried(thorough ? kThoroughOptions : kQuickOptions);
}

// The single jump, and the middle and the quarters of each run of second taps that end alike.
std::vector<Planner::Choice> Planner::Choose(const Fan& fan, bool thorough) {
    std::vector<Choice> choices{{0, kWideWindow, 0, fan.single}};
    const std::vector<Landing>& doubles = fan.doubles;
    const int end = static_cast<int>(doubles.size());
    for (int start = Fan::kShortestDelay; start < end;) {
        const Landing& first = doubles[start];
        const int last = RunAround(start, start, end, [&](int i) { return doubles[i].IsLike(first); }).second;
        // The window can be wider than the run: a safe landing elsewhere with the same stars is as
        // good when the tap is mistimed, so those delays count too.
        const auto [low, high] = RunAround(start, Fan::kShortestDelay, end, [&](int i) {
            return first.IsSafe() ? doubles[i].IsSafe() && doubles[i].stars == first.stars : doubles[i].IsLike(first);
        });
        const int length = last - start + 1, middle = (start + last) / 2;
        const int spacing = thorough ? 3 : std::max(3, length / 4);
        // Starts so that the middle is among them. For delays 2 to 13 the middle is 7 and the
        // spacing 3, so 4, 7, 10 and 13 are looked at; the quick choice keeps 7, and also 4 and 10
        // if the landing is safe. Off centre, 7 costs 0.25 and 4 costs 0.75.
        for (int delay = start + (middle - start) % spacing; delay <= last; delay += spacing) {
            const float offCenter = 2.0f * std::abs(delay - middle) / length + 3.0f / length;
            if (thorough || delay == middle || (first.IsSafe() && std::abs(delay - middle) == spacing))
                choices.push_back({delay, high - low + 1, offCenter, doubles[delay]});
        }
        start = last + 1;
    }
    return choices;
}

void Planner::AddCandidates(const Stretch& stretch, int side, int secondSide, bool thorough) {
    std::vector<Fan> fans;
    for (const Takeoff& takeoff : stretch.takeoffs) fans.push_back(_ballistics.Predict(takeoff, side, secondSide));
    const int count = static_cast<int>(fans.size());

    for (int i = 0; i < count; ++i) {
        const int tick = stretch.takeoffs[i].tick;
        for (const Choice& choice : Choose(fans[i], thorough)) {
            const Landing& landing = choice.landing;
            // The single jump comes up again for each second side, and is kept for one of them
            // only.
            if (choice.delay == 0 && secondSide != 1) continue;
            if (!landing.IsSafe() && landing.triggers == 0 && !thorough) continue;
            // The takeoffs around this one from which the same taps do the same.
            const auto [low, high] = RunAround(i, 0, count, [&](int other) {
                const Landing* there = LandingAt(fans[other], choice.delay);
                return there &&
                       (landing.IsSafe() ? there->IsSafe() && there->stars == landing.stars : there->IsLike(landing));
            });
            // When the run reaches the end of an open stretch, the time after it is counted as a
            // wide window.
            const bool openEnd = stretch.open && high == count - 1;
            const int before = low == 0 && !stretch.takeoffs[i].inAir ? kWideWindow : (i - low) * stretch.spacing;
            const int after = openEnd ? kWideWindow : (high - i) * stretch.spacing;
            const int timeWindow = (high - low + 1) * stretch.spacing + (openEnd ? kWideWindow : 0);

            float cost = HopCost(choice, std::min(choice.window, timeWindow), tick);
            // Being near the end of the run costs extra: with spacing 2 and a run from 3 to 7,
            // takeoff 4 has 2 ticks before it and 6 after, and pays 4 / 3. Waiting 100 ticks costs
            // 0.4, or 4 when thrifty.
            cost += 4.0f / (1 + std::min(before, after)) + tick * (_goal.thrifty ? 0.04f : 0.004f);
            cost += CostAfter(landing, 0, kHopsAhead);
            _candidates.push_back({{{{tick, side}, choice.delay, choice.delay ? secondSide : 1}, cost}, landing});
        }
    }
}

// The cheapest first, but each pick makes its like dearer, so that a wrong guess is not repeated for long.
std::vector<Option> Planner::PickVaried(size_t count) {
    std::vector<Option> picked;
    while (picked.size() < count && !_candidates.empty()) {
        // A copy, since the candidate is erased below together with its near doubles. It matches
        // itself, so the list shrinks on each round.
        const Candidate best = *std::ranges::min_element(_candidates, {}, [](auto& c) { return c.option.cost; });
        picked.push_back(best.option);
        const Move& move = best.option.move;
        const int alike = best.landing.IsSafe() || move.delay > 0 ? 8 : 2;
        std::erase_if(_candidates, [&](const Candidate& candidate) {
            const Move& other = candidate.option.move;
            return other.first.side == move.first.side && other.secondSide == move.secondSide &&
                   std::abs(other.first.tick - move.first.tick) < alike && other.Taps() == move.Taps() &&
                   std::abs(other.delay - move.delay) < 2;
        });
        for (Candidate& candidate : _candidates) {
            if (!candidate.landing.IsLike(best.landing)) continue;
            const int apart = std::abs(candidate.option.move.first.tick - move.first.tick);
            const bool sameTaps = std::abs(candidate.option.move.delay - move.delay) < 3;
            // Adds 1 for takeoffs more than 40 ticks apart, 6 for nearer ones with about the same
            // delay, and 2 for the others.
            candidate.option.cost += kRepetition * (apart > 40 ? 0.25f : sameTaps ? 1.5f : 0.5f);
        }
    }
    return picked;
}

float Planner::HopCost(const Choice& choice, int window, int takeoffTick) const {
    // Zero from 60 ticks up, and 8 at 12 ticks. The window must be at least 1.
    const float narrowness = kNarrowness / std::min(window, kWideWindow) - kNarrowness / kWideWindow;
    const float taps = choice.delay > 0 ? 2 : 1;
    const float care = narrowness + choice.landing.risk + choice.offCenter;
    if (!_goal.thrifty) return care + 0.3f * taps;
    return 0.25f * care + 2 * taps + 0.02f * (choice.landing.tick - takeoffTick);
}

// Of the cheapest way from that landing to the target.
float Planner::CostAfter(const Landing& landing, unsigned stars, int hopsLeft) {
    stars |= landing.stars;
    const float left = std::max(0.0f, _target - Progress(landing.position, stars));
    const float deadEnd = kDeadEnd + kPerMetreLeft * left;
    // A lost flight that touched an unknown trigger costs 28 and any other 47, wherever it was
    // lost.
    if (landing.kind == Landing::Kind::Lost)
        return kDeadEnd + kPerMetreLeft * kLookAhead + (landing.triggers ? kLeapOfFaith : kHopeless);
    if (landing.kind == Landing::Kind::Finished)
        return std::ranges::all_of(_stars, [&](const Feature* s) { return stars & s->starBit; }) ? 0 : 2 * kHopeless;
    if (left == 0) return 0;
    if (hopsLeft == 0) return deadEnd;

    // Starts as a dead end, which hops can only make cheaper. The recursion adds to the same map
    // while this entry is in use, so the map must keep its iterators valid. Fewer hops are left at
    // each level, so no entry waits on itself.
    const auto [known, isNew] = _costs.try_emplace({CellOf(landing.position), stars, hopsLeft}, deadEnd);
    if (!isNew) return known->second;
    for (const Hop& hop : HopsFrom(landing.position))
        if (hop.cost < known->second)
            known->second = std::min(known->second, hop.cost + CostAfter(hop.landing, stars, hopsLeft - 1));
    return known->second;
}

// Among the things as they were last seen.
const std::vector<Planner::Hop>& Planner::HopsFrom(Vec2 position) {
    const auto [known, isNew] = _hops.try_emplace(CellOf(position));
    if (!isNew) return known->second;
    // An upright bottle at rest with both jumps left, however it came down there.
    const Takeoff takeoff{.position = position, .tick = _lastTick};
    for (const int side : Sides())
        for (const int secondSide : Sides())
            for (const Choice& choice : Choose(_ballistics.Predict(takeoff, side, secondSide, 2), false))
                if (choice.landing.IsSafe())
                    known->second.push_back({HopCost(choice, choice.window, _lastTick), choice.landing});
    // Cheapest first lets CostAfter find a good way early and skip the hops that alone cost more.
    std::ranges::stable_sort(known->second, {}, &Hop::cost);
    return known->second;
}

std::vector<int> Planner::Sides() const {
    return _climbing ? std::vector{1, -1} : std::vector{1};
}

}  // namespace playtest
