/*
 * Drives the running game through a Session and reads its state back. GetReady comes first, then
 * Step or Follow; each step gets past a pause, then spends one frame with or without a tap, and
 * Fate judges where that leaves the run. Frames count all the time spent, ticks only the steps of
 * play, so waiting and closing things moves the first but not the second. Taps are recorded by
 * frame, while presses are given by tick.
 */
#include "playtest/bot/pilot.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/play_ui.h"
#include "game/props/triggers/tower_jump_triggers.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kLongestHoldUp = 60 * Time::kFramesPerSecond;  // an ad must fit in
constexpr int kFramesBetweenLooks = 15;
constexpr int kTicksToArrive = 10;

// Words in the names of the controls that lead back to the game, the surest first.
constexpr std::string_view kWaysOut[] = {"adclose", "continue", "later", "close", "dismiss", "backbtn", "claim"};

// Only the name is turned to lower case, so the word must be in lower case already.
bool IsNamedWith(const Json& control, std::string_view word) {
    const auto lowerCase = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    return !std::ranges::search(control["name"].get_ref<const std::string&>(), word, {}, lowerCase).empty();
}

Vec2 OnScreen(int side, float height) {
    // Side 1 is at 70% of the width, side -1 at 30%.
    return glm::round(Screen::Size() * Vec2(0.5f + 0.2f * side, height));
}

// A point on that half of the screen where a tap reaches the backdrop.
std::optional<Vec2> FindBackdrop(int side) {
    for (const float height : {0.5f, 0.4f, 0.6f, 0.3f, 0.7f}) {
        const std::vector<Ref<SceneObject>> hits = RaycastUi(OnScreen(side, height));
        if (!hits.empty() && hits[0]->Find<PointerArea>() && hits[0]->Name() == "Backdrop")
            return OnScreen(side, height);
    }
    return std::nullopt;
}

}  // namespace

Pilot::Pilot(Session& session) : _session(session), _run(Engine::CurrentScene().CurrentScope().Get<RunContext>()) {
    // Gathered once; Fate compares the number of stars collected with the size of this list.
    for (SceneObject* root : Engine::CurrentScene().Roots())
        for (const Ref<TowerJumpStar>& star : root->FindAllInChildren<TowerJumpStar>())
            if (star->Object().IsActive() && !star->Object().IsDoomed()) _stars.emplace_back(star->Object());
}

void Pilot::GetReady() {
    const GameManager& flow = *GameManager::Instance;
    const auto isReady = [&] {
        return (flow.AcceptsStart() || !flow.IsMainMenu()) && !Bottle().IsAwaitingRevive() && FindBackdrop(1);
    };
    RunFrame();  // the level that was there before is gone after it
    // Looks for something to close at 0, 15, 30 and so on, and only while the backdrop is covered.
    // Closing is a tap, which spends a frame itself, so RunFrame is left to the other cases.
    for (int waited = 0; !isReady() && waited < kLongestHoldUp; ++waited)
        if (waited % kFramesBetweenLooks != 0 || FindBackdrop(1) || !CloseSomething()) RunFrame();
    _heldUp = !isReady();
    _lastFooting = Bottle().Position();

    // The tap that starts the tower's tutorial gives no jump.
    if (flow.IsMainMenu() && _run.TowerJumpTutorialEnabled) {
        // Goes past Step, so that it counts neither as a jump nor as a tick.
        TapAt(FindBackdrop(1).value_or(OnScreen(1, 0.5f)));
        RunFrame();
    }
}

void Pilot::Step(int side) {
    GetPastPause();
    if (side == 0) {
        RunFrame();
    } else {
        // The clock of Seconds starts with the first jump, not with the level.
        if (_jumps++ == 0) _firstJumpTick = _tick;
        TapAt(FindBackdrop(side).value_or(OnScreen(side, 0.5f)));
    }
    ++_tick;
    _ticksOnGround = Bottle().IsInAir() ? 0 : _ticksOnGround + 1;
    if (_ticksOnGround > 0) _lastFooting = Bottle().Position();
}

void Pilot::Follow(std::span<const Press> presses, int untilTick) {
    while (_tick < untilTick && Fate() == EFate::Playing) {
        // Matched by exact tick, so presses from before the current tick are passed over.
        const auto press = std::ranges::find(presses, _tick, &Press::tick);
        Step(press == presses.end() ? 0 : press->side);
    }
}

float Pilot::Seconds() const {
    return _jumps == 0 ? 0 : (_tick - _firstJumpTick) * Time::kFrameSeconds;
}

bool Pilot::MayTap(int side) const {
    if (!IsClimbing()) return side > 0;
    const IPlayUI& ui = Engine::CurrentScene().CurrentScope().Get<IPlayUI>();
    return !(side > 0 ? ui.IsLeftTutorialEnabled() : ui.IsRightTutorialEnabled());
}

EFate Pilot::Fate() const {
    const BottleControl& bottle = Bottle();
    if (_heldUp) return EFate::Paused;
    // The order of these tests decides: a level won beyond the limit is still OverLimit, and one
    // won without the stars asked for is StarMissed.
    if (IsOverLimit(_jumps, Seconds())) return EFate::OverLimit;
    if (!GameManager::Instance->IsMainMenu() && GamePlayControl::Instance->IsWon()) {
        const bool complete = !_goal.allStars || _run.TowerJumpStars >= std::ssize(_stars);
        return complete ? EFate::Won : EFate::StarMissed;
    }
    if (bottle.LandedOnGround()) return EFate::Floor;
    if (bottle.IsDead() || bottle.IsAwaitingRevive()) return EFate::Killed;
    if (!_run.Playing) return EFate::OverLimit;
    if (_goal.allStars && HasLeftAStarBehind()) return EFate::StarMissed;
    // Ten ticks in a row on the ground, so a mere touch beyond the distance is no arrival.
    const bool arrived = bottle.TraveledDistance() >= _goal.distance && _ticksOnGround >= kTicksToArrive;
    return arrived && Time::Scale() > 0 ? EFate::Arrived : EFate::Playing;
}

BottleControl& Pilot::Bottle() const {
    return *BottleControl::Instance;
}

bool Pilot::IsClimbing() const {
    return _run.IsMode(GameMode::TowerJump);
}

bool Pilot::IsTaken(const SceneObject& star) const {
    return star.Get<TowerJumpStar>().IsCollected();
}

void Pilot::RunFrame() {
    _session.RunFrames(1);
    ++_frame;
}

void Pilot::TapAt(Vec2 point) {
    // The tap takes up a frame by itself, so the count moves on without RunFrame. Replay counts
    // the same way.
    _taps.push_back({_frame++, point});
    _session.Tap(point);
}

void Pilot::GetPastPause() {
    // Starts at 1, so a pause that ends within 14 frames is sat out without a tap. Once the pilot
    // is held up, later steps no longer wait here, and Fate answers Paused.
    for (int waited = 1; Time::Scale() == 0 && !_heldUp; ++waited) {
        if (waited % kFramesBetweenLooks != 0 || !CloseSomething()) RunFrame();
        _heldUp = waited > kLongestHoldUp;
    }
}

bool Pilot::CloseSomething() {
    const Json controls = _session.Do("ui")["controls"];
    // Words outside, controls inside: a control with a surer word in its name wins over one that
    // comes earlier in the list.
    for (const std::string_view wayOut : kWaysOut) {
        for (const Json& control : controls) {
            if (control["enabled"] != true || !IsNamedWith(control, wayOut)) continue;
            TapAt(glm::round(Vec2(control["x"].get<float>(), control["y"].get<float>())));
            return true;
        }
    }
    return false;
}

bool Pilot::IsOverLimit(int jumps, float seconds) const {
    if (!_run.IsMode(GameMode::Challenge)) return false;
    // Using up the limit exactly is allowed: with 5 jumps, the sixth breaks it.
    return (LimitsJumps(_run.ChallengeType) && jumps > _run.ChallengeJumps) ||
           (LimitsTime(_run.ChallengeType) && seconds > _run.ChallengeTime);
}

// The tower's camera never comes back down.
bool Pilot::HasLeftAStarBehind() const {
    const Camera& camera = CameraControl::Instance->GetActiveCamera();
    return std::ranges::any_of(_stars, [&](const Ref<SceneObject>& star) {
        return !IsTaken(*star) && camera.WorldToScreenPoint(star->Position()).y < 0;
    });
}

}  // namespace playtest
