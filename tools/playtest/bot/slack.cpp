#include "playtest/bot/slack.h"

#include "engine/physics/rigid_body.h"
#include "game/play/bottle/bottle_control.h"
#include "playtest/bot/fork.h"
#include "playtest/bot/pilot.h"

namespace playtest {
namespace {

using engine::Vec2;

constexpr int kTicksToProveALanding = 25;
constexpr int kLongestFlight = 400;
// Every probe costs a fork. A gap in a window that is shorter than the stride may be stepped over.
constexpr int kStrideInTheAir = 20;
constexpr int kStrideOnTheGround = 30;

// What came of one tap.
struct Result {
    bool safe = false;
    bool won = false;
    bool fromGround = false;
    Vec2 start{0};
    float origin = 0;  // metres along the level: where the bottle last stood, and where it got to
    float reach = 0;
};

// Plays on in a copy of the game, and judges `count` of the presses, from that index on.
class Judge {
public:
    static std::vector<Result> Run(Pilot& pilot, std::span<const Press> presses, size_t first, size_t count) {
        return ListFromBytes<Result>(InCopy([&] { return ListToBytes(Judge(pilot, presses).Play(first, count)); }));
    }

private:
    Judge(Pilot& pilot, std::span<const Press> presses)
        : _pilot(pilot), _bottle(pilot.Bottle()), _presses(presses), _axis(pilot.IsClimbing() ? 1 : 0) {}

    std::vector<Result> Play(size_t first, size_t count) {
        _pilot.SetAim({});
        const int end = _presses[first + count - 1].tick + kLongestFlight;
        while (_settled < count && _pilot.Fate() == EFate::Playing && _pilot.Tick() < end) {
            const size_t index = std::ranges::find(_presses, _pilot.Tick(), &Press::tick) - _presses.begin();
            Step(index < _presses.size(), index >= first && index < first + count);
        }
        if (_pilot.Fate() == EFate::Won) Settle();
        _results.resize(count);
        return _results;
    }

    // A flight has ended well once the bottle has stood a while or until its next tap, or a prop has launched or held
    // it.
    void Step(bool tapping, bool judged) {
        if (!_bottle.IsInAir() && (tapping || _pilot.TicksOnGround() >= kTicksToProveALanding)) Settle();
        if (judged) {
            _results.push_back({.fromGround = !_bottle.IsInAir() || _bottle.IsFrozen(),
                                .start = Vec2(_bottle.Position()),
                                .origin = _pilot.LastFooting()[_axis]});
        }
        const float rise = _bottle.Body().Velocity().y;
        _pilot.Follow(_presses, _pilot.Tick() + 1);
        const bool launched = !tapping && _bottle.Body().Velocity().y > std::max(rise + 3, 3.0f);
        if ((launched || _bottle.IsFrozen()) && _pilot.Fate() == EFate::Playing) Settle();
    }

    void Settle() {
        for (; _settled < _results.size(); ++_settled) {
            _results[_settled].safe = true;
            _results[_settled].won = _pilot.Fate() == EFate::Won;
            _results[_settled].reach = _bottle.Position()[_axis];
        }
    }

    Pilot& _pilot;
    const game::BottleControl& _bottle;
    std::span<const Press> _presses;
    int _axis;
    std::vector<Result> _results;
    size_t _settled = 0;
};

// The window of one tap. The pilot stands at the earliest tick that it may be moved to.
class Window {
public:
    Window(Pilot& pilot, std::span<const Press> presses, size_t index, const Result& planned)
        : _pilot(pilot), _presses(presses), _index(index), _planned(planned) {}

    // Exact when it is below the limit.
    int Measure(int limit) const {
        const int earliest = _presses[_index].tick - _pilot.Tick();
        // A tap from the ground is mostly free to come late; the others have their window around them.
        const int firstLook = _planned.fromGround ? limit - 1 : std::max(limit / 2, limit - 1 - earliest);
        int late = Reach(1, 0, firstLook);
        const int early = Reach(-1, 0, std::min(limit - 1 - late, earliest));
        if (late == firstLook) late = Reach(1, late, limit - 1 - early);
        return early + 1 + late;
    }

private:
    // The largest shift in that direction that is still safe, from one that is known to be.
    int Reach(int direction, int safe, int limit) const {
        const int stride = _planned.fromGround ? kStrideOnTheGround : kStrideInTheAir;
        int unsafe = limit + 1;
        while (safe + 1 < unsafe) {
            const int shift = unsafe > limit ? std::min(safe + stride, limit) : (safe + unsafe) / 2;
            (IsSafe(direction * shift) ? safe : unsafe) = shift;
        }
        return safe;
    }

    // Falling back to where it came from is safe, but is not the jump.
    bool IsSafe(int shift) const {
        std::vector<Press> presses(_presses.begin(), _presses.end());
        for (size_t i = _index; i < presses.size(); ++i) presses[i].tick += shift;
        const Result result = Judge::Run(_pilot, presses, _index, 1)[0];
        const float shortfall = std::max(0.3f, 0.6f * (_planned.reach - _planned.origin));
        return result.safe && (result.won || result.reach >= _planned.reach - shortfall);
    }

    Pilot& _pilot;
    std::span<const Press> _presses;
    size_t _index;
    Result _planned;
};

}  // namespace

void PlayAndMeasure(Pilot& pilot, std::span<const Press> presses, int untilTick, Slack& slack) {
    const size_t count = std::ranges::count_if(presses, [&](const Press& press) { return press.tick < untilTick; });
    const std::vector<Result> planned = count > 0 ? Judge::Run(pilot, presses, 0, count) : std::vector<Result>();
    for (size_t i = 0; i < count; ++i) {
        const int fingerFree = i == 0 ? 0 : presses[i - 1].tick + 2;
        pilot.Follow(presses, std::min(presses[i].tick, std::max(fingerFree, presses[i].tick - slack.frames)));
        if (!planned[i].safe) continue;
        const int frames = Window(pilot, presses, i, planned[i]).Measure(slack.frames);
        if (frames < slack.frames) slack = {frames, planned[i].start};
    }
    pilot.Follow(presses, untilTick);
}

}  // namespace playtest
