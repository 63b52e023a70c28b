/*
 * Lets the untapped bottle coast through the game, notes when it could be tapped, and turns those
 * moments into ranked moves. `Coast` steps the pilot and watches the terrain tick by tick, and
 * groups the usable takeoffs into stretches. Once enough has been seen, a planner ranks moves from
 * the stretches, and their ticks are shifted from the coast's count to the pilot's. `Guess` skips
 * the coast and ranks a single takeoff from the present moment.
 */
#include "playtest/bot/scout.h"

#include "engine/core/application.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_control.h"
#include "game/play/flow/run_context.h"
#include "playtest/bot/fork.h"
#include "playtest/bot/pilot.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kWidthBetweenWalls = 6.7f;  // on a wide screen a tower's walls wrap the bottle, about this far apart

// All in ticks.
constexpr int kReactionTime = 8;  // after a landing
constexpr int kStillness = 12;
constexpr int kQuickWait = 280;
constexpr int kThoroughWait = 600;
constexpr int kFlightTime = 100;  // the terrain is watched this long beyond the last takeoff
constexpr int kLongestRide = 1200;

struct Sample {
    Takeoff takeoff;
    Vec2 velocity{0};
    bool frozen = false;
};

// `tick` is the caller's own count: the coast passes -1 for the state before its first step, and
// `Guess` passes 0.
Sample Observe(const Pilot& pilot, int tick) {
    const BottleControl& bottle = pilot.Bottle();
    const Takeoff takeoff{Vec2(bottle.Position()), BodyAngle(bottle.Body().Rotation()), tick, bottle.Jumps(),
                          bottle.IsInAir()};
    return {takeoff, Vec2(bottle.Body().Velocity()), bottle.IsFrozen()};
}

// Landed, held, launched or teleported.
bool IsCaught(const Sample& before, const Sample& now) {
    // The launch threshold depends on the earlier vertical speed: after -5 anything above 3
    // counts, after 2 it takes more than 5.
    return !now.takeoff.inAir || now.frozen || now.takeoff.jumps < before.takeoff.jumps ||
           now.velocity.y > std::max(before.velocity.y + 3, 3.0f) ||
           glm::distance(now.takeoff.position, before.takeoff.position) > 1;
}

bool IsBlown(const Sample& before, const Sample& now) {
    return now.velocity.x > before.velocity.x + 0.01f && before.velocity.x > 0;
}

// Follows the untapped bottle, and notes when it could be tapped.
class Coast {
public:
    Coast(Pilot& pilot, bool afterMove, ELook look)
        : _pilot(pilot), _look(look), _terrain(pilot), _sample(Observe(pilot, -1)), _free(!afterMove) {}

    Survey Run() {
        const int start = _pilot.Tick();
        Survey survey;
        for (int tick = 0; _pilot.Fate() == EFate::Playing && !HasSeenEnough(tick); ++tick) Step(tick);
        survey.summary = {_pilot.Fate(), _pilot.Tick(), _caught, _sample.takeoff.position};
        if (IsSuccess(_pilot.Fate()) || _stretches.empty()) return survey;
        // A fate of Playing means that the coast stopped because it had seen enough, not because
        // the run was over. Earlier stretches had already broken off when this one began.
        _stretches.back().open = _pilot.Fate() == EFate::Playing;

        // The stars are counted as they are now, which flatters a takeoff before one that the coast then took.
        Planner planner(_terrain, RulesOf(_pilot), _pilot.Aim());
        Locate(survey.summary, planner);
        survey.options = planner.Rank(_stretches, _look == ELook::Thorough);
        // The planner counts from the coast's first tick. If the coast began at pilot tick 50, a
        // takeoff noted at 7 becomes a tap at 57.
        for (Option& option : survey.options) option.move.first.tick += start;
        return survey;
    }

private:
    // A tap comes after the physics of its frame, so the bottle takes off from where this tick leaves it.
    void Step(int tick) {
        _pilot.Step();
        _terrain.Watch();
        const Sample before = std::exchange(_sample, Observe(_pilot, tick));
        _caught |= IsCaught(before, _sample);
        _free |= _caught || IsBlown(before, _sample);
        // Measured from the last resting place, not from the last tick, so slow drift adds up:
        // creeping 0.002 a tick restarts the rest every second tick.
        if (glm::distance(_sample.takeoff.position, _restingPlace) > 0.003f) {
            _restingPlace = _sample.takeoff.position;
            _restingSince = tick;
        }
        if (_free && _pilot.Fate() == EFate::Playing) Note(tick);
    }

    void Note(int tick) {
        const Takeoff& takeoff = _sample.takeoff;
        // A bottle that hangs motionless in the air counts as tappable even with both jumps used.
        const bool stuck = takeoff.inAir && glm::length(_sample.velocity) < 0.01f && tick > _restingSince;
        const int reaction = _look == ELook::Quick ? kReactionTime : 2;
        const bool able = takeoff.inAir ? takeoff.jumps < 2 || stuck : _pilot.TicksOnGround() > reaction;
        // Has to be worked out before `_lastAble` is set to this tick below. A change between
        // ground and air starts a new stretch, so all takeoffs of a stretch agree on `inAir`.
        const bool continues = able && _lastAble == tick - 1 && !_stretches.empty() &&
                               _stretches.back().takeoffs.back().inAir == takeoff.inAir;
        if (!able || (tick > _firstAble.value_or(tick) + Wait() && !IsRiding(tick))) return;
        _lastAble = tick;
        if (!_firstAble) _firstAble = tick;
        if (!continues) BeginStretch();
        Stretch& stretch = _stretches.back();
        // Thins the samples: with a spacing of 8, a stretch that begins at tick 20 keeps 20, 28,
        // 36 and so on.
        if (stretch.takeoffs.empty() || tick >= stretch.takeoffs.back().tick + stretch.spacing)
            stretch.takeoffs.push_back(takeoff);
    }

    void BeginStretch() {
        const bool flying = _sample.takeoff.inAir && !_sample.frozen;
        Stretch& stretch = _stretches.emplace_back();
        // A flying bottle is somewhere else each tick, so every tick is kept. A standing or frozen
        // one is sampled more coarsely.
        stretch.spacing = flying ? 1 : _look == ELook::Quick ? 4 : 8;
        for (const int side : {1, -1})
            if (_pilot.MayTap(side)) stretch.sides.push_back(side);
    }

    // Still being taken further than it has been.
    bool IsRiding(int tick) {
        // First called when the wait has run out, and `_furthest` starts at the lowest float, so
        // that call counts as an advance. In a thorough look with the first chance at tick 0, the
        // call comes at 601, and a bottle that gets no further is still noted until 620.
        if (_sample.takeoff.position.x > _furthest + 0.05f) {
            _furthest = _sample.takeoff.position.x;
            _advancedAt = tick;
        }
        return tick < kLongestRide && tick < _advancedAt + 20;
    }

    bool HasSeenEnough(int tick) const {
        if (!_firstAble) return tick > kLongestRide;
        if (tick > _lastAble + kFlightTime) return true;
        // A quick look may stop early once bottle and surroundings are still, but not before a
        // tick has passed since the last stretch's first takeoff.
        return _look == ELook::Quick && tick > _restingSince + kStillness &&
               tick > _stretches.back().takeoffs[0].tick && _terrain.TicksStillAround(_restingPlace) >= kStillness;
    }

    // Replaces the place where the coast ended by the takeoff with the most progress. If the
    // bottle stood at all, takeoffs in the air are left out. Checking the first takeoff of each
    // stretch is enough, as a stretch does not mix the two.
    void Locate(Survey::Summary& summary, const Planner& planner) const {
        const bool stood = std::ranges::any_of(_stretches, [](const Stretch& s) { return !s.takeoffs[0].inAir; });
        summary.progress = std::numeric_limits<float>::lowest();
        summary.stars = _pilot.Run().TowerJumpStars;
        for (const Stretch& stretch : _stretches) {
            for (const Takeoff& takeoff : stretch.takeoffs) {
                if ((stood && takeoff.inAir) || planner.Progress(takeoff.position) <= summary.progress) continue;
                summary.progress = planner.Progress(takeoff.position);
                summary.place = takeoff.position;
            }
        }
    }

    int Wait() const { return _look == ELook::Quick ? kQuickWait : kThoroughWait; }

    Pilot& _pilot;
    ELook _look;
    Terrain _terrain;
    Sample _sample;
    std::vector<Stretch> _stretches;
    // Whether takeoffs may be noted yet. Once set it stays set, as does `_caught`.
    bool _free;
    bool _caught = false;
    std::optional<int> _firstAble;
    int _lastAble = -1;
    Vec2 _restingPlace{0};
    int _restingSince = 0;
    float _furthest = std::numeric_limits<float>::lowest();
    int _advancedAt = 0;
};

}  // namespace

Ballistics::Rules RulesOf(const Pilot& pilot) {
    Ballistics::Rules rules{pilot.Bottle().Tuning(), pilot.Bottle().OvershootKoeff()};
    if (!pilot.IsClimbing()) return rules;
    const Camera& camera = CameraControl::Instance->GetActiveCamera();
    const float depth = camera.WorldToScreenPoint(pilot.Bottle().Position()).z;
    const Vec3 bottomLeft = camera.ScreenToWorldPoint({0, 0, depth});
    const Vec2 edges(bottomLeft.x, camera.ScreenToWorldPoint({Screen::Size().x, 0, depth}).x);
    // What the screen shows beyond the walls is split between both sides: edges at -5 and 5 are 10
    // apart, so each moves in by 1.65, to -3.35 and 3.35. On a screen narrower than the walls the
    // edges stay as they are.
    const float beyondWalls = std::max(0.0f, (edges.y - edges.x - kWidthBetweenWalls) / 2);
    rules.edges = edges + Vec2(beyondWalls, -beyondWalls);
    rules.lowest = std::max(rules.lowest, bottomLeft.y + 0.5f);
    return rules;
}

std::string Survey::Pack() const {
    // The summary has a fixed size and goes first, so `Unpack` knows where the options begin.
    return ToBytes(summary) + ListToBytes(options);
}

Survey Survey::Unpack(std::string_view bytes) {
    return {FromBytes<Summary>(bytes), ListFromBytes<Option>(bytes.substr(sizeof(Summary)))};
}

Survey Scout(Pilot& pilot, bool afterMove, ELook look) {
    return Coast(pilot, afterMove, look).Run();
}

std::optional<Move> Guess(const Pilot& pilot) {
    Terrain terrain(pilot);
    terrain.Watch();
    // Open, with one takeoff at tick 0, so the returned move counts its ticks from now and not on
    // the pilot's clock.
    Stretch now{.takeoffs = {Observe(pilot, 0).takeoff}, .open = true};
    for (const int side : {1, -1})
        if (pilot.MayTap(side)) now.sides.push_back(side);
    const std::vector<Option> options = Planner(terrain, RulesOf(pilot), pilot.Aim()).Rank({&now, 1}, false);
    return options.empty() ? std::nullopt : std::optional(options.front().move);
}

}  // namespace playtest
