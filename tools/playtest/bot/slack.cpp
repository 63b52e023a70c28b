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
constexpr int kProbeStride = 20;  // a gap shorter than this may be stepped over

// What came of one tap.
struct Result {
    bool safe = false;
    bool won = false;
    bool fromGround = false;
    Vec2 start{0};
    float gain = 0;  // metres along the level
    float reach = 0;
};

// The window of one tap. The pilot stands before the earliest tick that it may be moved to.
class Window {
public:
    Window(Pilot& pilot, std::span<const Press> presses, size_t index)
        : _pilot(pilot), _presses(presses), _index(index), _planned(Play(0)) {}

    Vec2 Place() const { return _planned.start; }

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
        int unsafe = limit + 1;
        while (safe + 1 < unsafe) {
            const int shift = unsafe > limit ? std::min(safe + kProbeStride, limit) : (safe + unsafe) / 2;
            (IsSafe(direction * shift) ? safe : unsafe) = shift;
        }
        return safe;
    }

    // Falling back to where it came from is safe, but is not the jump.
    bool IsSafe(int shift) const {
        const Result result = Play(shift);
        return result.safe && (result.won || result.reach >= _planned.reach - std::max(0.3f, 0.6f * _planned.gain));
    }

    Result Play(int shift) const {
        std::vector<Press> presses(_presses.begin(), _presses.end());
        for (size_t i = _index; i < presses.size(); ++i) presses[i].tick += shift;
        return FromBytes<Result>(InCopy([&] { return ToBytes(Fly(presses)); }));
    }

    Result Fly(std::span<const Press> presses) const {
        const game::BottleControl& bottle = _pilot.Bottle();
        const int axis = _pilot.IsClimbing() ? 1 : 0, tapTick = presses[_index].tick;
        _pilot.SetAim({});
        _pilot.Follow(presses, tapTick);
        Result result{.fromGround = !bottle.IsInAir() || bottle.IsFrozen(), .start = Vec2(bottle.Position())};
        const float origin = _pilot.LastFooting()[axis];
        _pilot.Follow(presses, tapTick + 1);
        while (!result.safe && _pilot.Fate() == EFate::Playing && _pilot.Tick() < tapTick + kLongestFlight)
            result.safe = StepUntilSafe(presses);
        result.won = _pilot.Fate() == EFate::Won;
        result.safe = result.won || (result.safe && _pilot.Fate() == EFate::Playing);
        result.reach = bottle.Position()[axis];
        result.gain = result.reach - origin;
        return result;
    }

    // True once the bottle has stood a while or until its next tap, or a prop has launched or caught it.
    bool StepUntilSafe(std::span<const Press> presses) const {
        const game::BottleControl& bottle = _pilot.Bottle();
        const bool tapping = std::ranges::count(presses, _pilot.Tick(), &Press::tick) > 0;
        if (!bottle.IsInAir() && (tapping || _pilot.TicksOnGround() >= kTicksToProveALanding)) return true;
        const float rise = bottle.Body().Velocity().y;
        _pilot.Follow(presses, _pilot.Tick() + 1);
        return bottle.IsFrozen() || (!tapping && bottle.Body().Velocity().y > std::max(rise + 3, 3.0f));
    }

    Pilot& _pilot;
    std::span<const Press> _presses;
    size_t _index;
    Result _planned;
};

}  // namespace

void PlayAndMeasure(Pilot& pilot, std::span<const Press> presses, int untilTick, Slack& slack) {
    for (size_t i = 0; i < presses.size() && presses[i].tick < untilTick; ++i) {
        const int fingerFree = i == 0 ? 0 : presses[i - 1].tick + 2;
        pilot.Follow(presses, std::max(fingerFree, presses[i].tick - slack.frames));
        if (pilot.Fate() != EFate::Playing) return;
        const Window window(pilot, presses, i);
        const int frames = window.Measure(slack.frames);
        if (frames < slack.frames) slack = {frames, window.Place()};
    }
    pilot.Follow(presses, untilTick);
}

}  // namespace playtest
