#pragma once

#include <span>
#include <vector>

#include "playtest/bot/route.h"
#include "playtest/session.h"

namespace game {
class BottleControl;
class RunContext;
}  // namespace game

namespace playtest {

// The bot's finger and eyes: runs the game a tick at a time, taps its way past whatever pauses it, and tells how the
// run stands. It changes the game through taps only.
class Pilot {
public:
    explicit Pilot(Session& session);

    // Waits until a tap would make the bottle jump, closing what covers the playing field.
    void GetReady();
    void Step(int side = 0);  // 0: no tap
    // Plays those of the presses that are still to come, up to that tick or to the end of the run.
    void Follow(std::span<const Press> presses, int untilTick);

    int Tick() const { return _tick; }
    int Frame() const { return _frame; }
    const std::vector<Tap>& Taps() const { return _taps; }
    int Jumps() const { return _jumps; }
    float Seconds() const;  // since the first jump
    int TicksOnGround() const { return _ticksOnGround; }
    engine::Vec2 LastFooting() const { return _lastFooting; }
    bool MayTap(int side) const;

    const Goal& Aim() const { return _goal; }
    void SetAim(const Goal& goal) { _goal = goal; }
    EFate Fate() const;
    bool IsOverLimit(int jumps, float seconds) const;  // of the challenge, if it is one

    game::BottleControl& Bottle() const;
    const game::RunContext& Run() const { return _run; }
    bool IsClimbing() const;
    const std::vector<engine::Ref<engine::SceneObject>>& Stars() const { return _stars; }
    bool IsTaken(const engine::SceneObject& star) const;

private:
    void RunFrame();
    void TapAt(engine::Vec2 point);
    void GetPastPause();
    bool CloseSomething();
    bool HasLeftAStarBehind() const;

    Session& _session;
    const game::RunContext& _run;
    Goal _goal;
    std::vector<engine::Ref<engine::SceneObject>> _stars;
    std::vector<Tap> _taps;
    int _frame = 0;
    int _tick = 0;
    int _jumps = 0;
    int _firstJumpTick = 0;
    int _ticksOnGround = 0;
    engine::Vec2 _lastFooting{0};
    bool _heldUp = false;
};

}  // namespace playtest
