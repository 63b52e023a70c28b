/*
 * Searches for a route by best-first trial: each trial plays a route in a copy of the game, and a
 * survey tells where it leads and which moves could follow. `Searcher` keeps the places reached,
 * extends the most promising one by its next move, and looks again more thoroughly where the
 * likely moves run out or keep disappointing. `BaseCamp` runs the trials from a copy that has
 * already played the shared beginning of the route. The plan holds the best route so far until one
 * succeeds.
 */
#include "playtest/bot/search.h"

#include <deque>
#include <map>
#include <set>

#include "playtest/bot/fork.h"
#include "playtest/bot/pilot.h"
#include "playtest/bot/scout.h"

namespace playtest {
namespace {

constexpr int kMostTrials = 2500;
constexpr int kTriesBeforeThoroughLook = 5;

// What makes a place less promising, in metres of progress.
constexpr float kPerCost = 0.2f;
constexpr float kPerTry = 0.4f;
constexpr float kPerEarlierVisit = 1.5f;
constexpr float kNotGrounded = 3;

// The first tick after the last tap of that many moves. A move at tick 40 with a delay of 12 gives
// 53.
int TickAfter(const Route& route, size_t moves) {
    return moves == 0 ? 0 : route[moves - 1].Last().tick + 1;
}

// A copy of the game that trails the search by a move or two, so that a trial need not replay the whole route.
class BaseCamp {
public:
    explicit BaseCamp(Pilot& pilot) : _pilot(pilot) {}

    Survey Try(const Route& route, ELook look) {
        const size_t behind = route.size() < 2 ? 0 : route.size() - 2;
        // A copy can play on but not go back, so it serves only routes that begin with the moves
        // it has made. After a route of five moves it stands behind the third; a route that
        // differs in the second needs a new copy from the start.
        const bool onTheWay =
            _camp && _behind.size() <= route.size() && std::equal(_behind.begin(), _behind.end(), route.begin());
        if (!onTheWay) {
            _camp.reset();
            _behind.clear();
            _camp.emplace([this](Channel& line) { Serve(line); });
        }
        if (behind > _behind.size()) _behind.assign(route.begin(), route.begin() + behind);

        _camp->Line().Send(ToBytes(Request{TickAfter(_behind, _behind.size()), look}) + ListToBytes(route));
        const std::optional<std::string> answer = _camp->Line().Receive();
        if (!answer) throw std::runtime_error("the game crashed while the bot looked ahead");
        return Survey::Unpack(*answer);
    }

private:
    struct Request {
        int campTick;
        ELook look;
    };

    // Runs inside the camp. The camp itself advances just to `campTick`, and the rest of the route
    // is played in a further copy, so the camp is still there for the next request.
    void Serve(Channel& line) {
        while (const std::optional<std::string> bytes = line.Receive()) {
            const auto request = FromBytes<Request>(*bytes);
            const Route route = ListFromBytes<Move>(bytes->substr(sizeof(Request)));
            const std::vector<Press> presses = PressesOf(route);
            _pilot.Follow(presses, request.campTick);
            line.Send(InCopy([&] {
                _pilot.Follow(presses, TickAfter(route, route.size()));
                return Scout(_pilot, !route.empty(), request.look).Pack();
            }));
        }
    }

    Pilot& _pilot;
    std::optional<Fork> _camp;
    Route _behind;  // the moves that the copy has made
};

// Where a route leads, and what is left to try from there.
struct Place {
    float Promise() const {
        // With a worth of 10, three moves tried and a next cost of 4, this gives 10 - 1.2 - 0.8 =
        // 8. A place without options pays no cost, and so can still be picked for its thorough
        // look.
        return worth - kPerTry * tried.size() - (options.empty() ? 0 : kPerCost * options[0].cost);
    }
    bool IsExhausted() const { return options.empty() && thorough; }

    Route route;
    Survey::Summary summary;
    std::deque<Option> options;
    std::set<Move> tried;
    float worth = 0;
    bool thorough = false;
};

class Searcher {
public:
    explicit Searcher(Pilot& pilot) : _goal(pilot.Aim()), _camp(pilot) {}

    Plan Run(int patience) {
        Try({});
        // `_lastAdvance` is a trial number, so each real advance grants `patience` further trials,
        // up to the overall ceiling.
        while (!_plan.complete && _plan.trials < std::min(kMostTrials, _lastAdvance + patience)) {
            Place* const place = MostPromising();
            if (!place) break;
            if (!place->thorough && (place->options.empty() || place->tried.size() >= kTriesBeforeThoroughLook))
                LookThoroughly(*place);
            else
                TryNext(*place);
        }
        if (!_endings.empty())
            _plan.obstacle = std::ranges::max_element(_endings, {}, [](auto& e) { return e.second; })->first;
        return _plan;
    }

private:
    Place* MostPromising() {
        Place* best = nullptr;
        for (Place& place : _places)
            if (!place.IsExhausted() && (!best || place.Promise() > best->Promise())) best = &place;
        return best;
    }

    void TryNext(Place& place) {
        Route route = place.route;
        route.push_back(place.options.front().move);
        // Remembered so that a later thorough look does not offer the same move again.
        place.tried.insert(route.back());
        place.options.pop_front();
        Try(route);
    }

    void Try(const Route& route) {
        const Survey survey = Look(route, ELook::Quick);
        const Survey::Summary& summary = survey.summary;
        if (_plan.complete) return;
        if (summary.fate != EFate::Playing) ++_endings[summary.fate];
        if (route.empty()) _plan.stuckAt = summary.place;
        // A place without options is kept while the game plays on, since a thorough look may find
        // some.
        if (survey.options.empty() && summary.fate != EFate::Playing) return;

        const float taps = static_cast<float>(PressesOf(route).size());
        // The count before this visit, so the first arrival in a cell costs nothing.
        const float visits = static_cast<float>(_visits[CellOf(summary, taps)]++);
        const float worth = summary.progress - taps * (_goal.thrifty ? 0.8f : 0.1f) - kPerEarlierVisit * visits -
                            (summary.grounded ? 0 : kNotGrounded);
        _places.push_back({route, summary, {survey.options.begin(), survey.options.end()}, {}, worth});
        // A route that ends badly when left alone may still be extended, but does not become the
        // plan.
        if (summary.fate == EFate::Playing) NoteProgress(_places.back());
    }

    void LookThoroughly(Place& place) {
        place.thorough = true;
        // Costs a trial like any other. The place keeps the worth from its quick look, and just
        // its options are replaced.
        const Survey survey = Look(place.route, ELook::Thorough);
        place.options.clear();
        for (const Option& option : survey.options)
            if (!place.tried.contains(option.move)) place.options.push_back(option);
    }

    Survey Look(const Route& route, ELook look) {
        ++_plan.trials;
        Survey survey = _camp.Try(route, look);
        if (IsSuccess(survey.summary.fate)) _plan = {true, route, survey.summary.endTick, _plan.trials};
        return survey;
    }

    void NoteProgress(const Place& place) {
        if (place.summary.progress <= _record) return;
        // Smaller gains still update the record and the plan, but do not renew the patience: two
        // gains of 0.2 in a row leave `_lastAdvance` alone.
        if (place.summary.progress > _record + 0.3f) {
            _lastAdvance = _plan.trials;
            _endings.clear();
        }
        _record = place.summary.progress;
        _plan = {false, place.route, place.summary.endTick, _plan.trials, place.summary.place};
    }

    std::array<long, 4> CellOf(const Survey::Summary& summary, float taps) const {
        // Cells are a quarter of a metre wide: x of 10.1 rounds to 40, and 10.2 to 41. For a
        // thrifty goal, arriving with a different number of taps is not a repeat visit.
        return {std::lround(summary.place.x * 4), std::lround(summary.place.y * 4), summary.stars,
                _goal.thrifty ? std::lround(taps) : 0};
    }

    Goal _goal;
    BaseCamp _camp;
    // A deque, because `push_back` leaves references to its elements valid, and `TryNext` holds
    // one while `Try` adds a place.
    std::deque<Place> _places;
    std::map<std::array<long, 4>, int> _visits;
    std::map<EFate, int> _endings;  // since the last advance
    Plan _plan;
    float _record = std::numeric_limits<float>::lowest();
    int _lastAdvance = 0;
};

}  // namespace

Plan Search(Pilot& pilot, int patience) {
    return Searcher(pilot).Run(patience);
}

}  // namespace playtest
