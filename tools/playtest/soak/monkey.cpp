/*
 * Plays the game with random input, in rounds of one action and one look at the resulting state.
 * `Act` chooses from `_state`, which `Look` replaces after each action, so the choices rest on the
 * answer of the last look. `_lastFrame` is the shared deadline: `Play` and `FindTheMenu` set it,
 * and `Wait` shortens its pauses to fit. `Look` also collects the names of what has been on show
 * and hands the state to the listeners of `OnLook`.
 */
#include "playtest/soak/monkey.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "playtest/bot/pilot.h"
#include "playtest/bot/scout.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kLongestWayToTheMenu = 600 * Time::kFramesPerSecond;
constexpr int kAdFrames = 200;  // enough to earn the reward
constexpr int kFramesBetweenLooks = 10;

constexpr std::array kTexts{"Mia",  "Player",   "<color=#f00>{0}", "Жук", "שלום", "a very long nickname indeed",
                            "crap", "\xff\xfe", "-99999999999",    "7"};
constexpr std::array kKeys{"backspace", "return", "space", "r", "s", "1", "f1"};
constexpr std::array kAbsences{1, 30, 400, 8'000, 90'000, 700'000};  // seconds
constexpr std::array kFaults{
    R"({"online": false})",
    R"({"latency": 3})",
    R"({"account": {"signIn": "fail"}})",
    R"({"cloud": {"fail": ["open"]}})",
    R"({"cloud": {"fail": ["read"]}})",
    R"({"cloud": {"fail": ["commit"]}})",
    R"({"ads": {"interstitial": "no-fill", "rewarded": "no-fill", "banner": "no-fill"}})",
    R"({"ads": {"interstitial": "fail-to-show", "rewarded": "fail-to-show", "banner": "fail-to-show"}})",
    R"({"analytics": {"check": "fail"}})",
};
// Names each setting that `kFaults` can change, so that it undoes whichever fault came before. A
// new fault on another setting needs its ordinary value here too.
constexpr const char* kNoFaults = R"({"online": true, "latency": 0.1, "account": {"signIn": "manual"},
    "cloud": {"fail": []}, "ads": {"interstitial": "fill", "rewarded": "fill", "banner": "fill"},
    "analytics": {"check": "pass"}})";

std::vector<VisibleControl> ControlsWithinReach() {
    std::vector<VisibleControl> controls = VisibleUi::Read().controls;
    // Taps go to a control's middle, so one that cannot be reached there is no use even if its
    // edge shows.
    std::erase_if(controls, [](const VisibleControl& control) { return !control.IsReachedAt(control.middle); });
    return controls;
}

bool IsWithinReach(std::string_view name) {
    return std::ranges::any_of(VisibleUi::Read().controls, [&](const VisibleControl& control) {
        return control.object->Name() == name && control.IsReachedAt(control.middle);
    });
}

// Stops early where the overlay shows, and leaves it to the caller.
const Command monkey("monkey", "FRAMES [OVERLAY]", [](Session& session, Arguments& arguments) -> Json {
    const int frames = arguments.Count();
    const std::string leave = arguments.IsEmpty() ? "" : arguments.Word();
    arguments.End();
    Monkey player(session);
    player.LeaveTo(leave);
    player.Play(frames);
    return {{"screens", player.Seen()}};
});

}  // namespace

// The frame is part of the seed so that a second monkey in the same session rolls differently:
// seed 3 at frame 100 gives 23857, at frame 200 23957. The state is read here because the first
// `Act` comes before the first `Look`.
Monkey::Monkey(Session& session)
    : _session(session), _dice(session.Options().engine.seed * 7919 + Time::Frame()), _state(session.Do("state")) {}

void Monkey::Do(std::string_view command, const auto& words) {
    _session.Do(fmt::format("{} {}", command, words));
}

void Monkey::Play(int frames) {
    _lastFrame = int64_t{Time::Frame()} + frames;
    while (Time::Frame() < _lastFrame && !IsLeaving()) {
        Act();
        Look();
    }
}

bool Monkey::IsLeaving() const {
    return !_leave.empty() && std::ranges::count(_state["overlays"], Json(_leave)) != 0;
}

// Also gives up at the overlay set by `LeaveTo`; the caller tells that from running out of time
// with `IsLeaving`.
bool Monkey::FindTheMenu() {
    Do("services", kNoFaults);
    _lastFrame = int64_t{Time::Frame()} + kLongestWayToTheMenu;
    while (!IsMenuOpen() && Time::Frame() < _lastFrame && !IsLeaving()) {
        // A run has to be lost, which it never is while the debug panel gets the clicks.
        if (IsPlaying() ? !IsWithinReach("Backdrop") : _dice.Value() < 0.7f)
            ClickSomething();
        else
            _session.Tap(AnyPoint());
        Wait(_dice.Range(20, 70));
        Look();
    }
    return IsMenuOpen();
}

bool Monkey::IsMenuOpen() const {
    return _state["flow"] == "MainMenu" && _state["screen"] == "MainMenuScreen" && Time::Scale() == 1 &&
           IsWithinReach("playBtn");
}

bool Monkey::IsPlaying() const {
    return _state["flow"] == "GamePlay" && _state["screen"].is_null() && Time::Scale() > 0;
}

void Monkey::Act() {
    if (_state["ad"] == "rewarded" && _dice.Value() < 0.5f) Wait(kAdFrames);
    // One time in fifty a careful player fidgets all the same. `JumpWithCare` does its own
    // waiting, so a jump skips the pause below.
    if (_careful && _dice.Value() < 0.98f && JumpWithCare()) return;
    Fidget();
    Wait(Pause());
}

void Monkey::Fidget() {
    // The limits are running totals in percent: 62 for clicks, the next 16 for taps anywhere, then
    // 5 for swipes, and so on. At the end 97 brings a fault, while 98 and 99 both mend everything.
    const int roll = _dice.Range(0, 100);
    if (roll < 62) return ClickSomething();
    if (roll < 78) return _session.Tap(AnyPoint());
    if (roll < 83) return Swipe();
    if (roll < 88) return Do("key", "escape");
    if (roll < 90) return Do("key", _dice.Pick(kKeys));
    if (roll < 95) return Do("type", _dice.Pick(kTexts));
    if (roll < 97) return Do("background", _dice.Pick(kAbsences));
    Do("services", roll < 98 ? _dice.Pick(kFaults) : kNoFaults);
}

// Of a few controls the least used, so that it gets past the back buttons to what lies deep in a screen.
void Monkey::ClickSomething() {
    const std::vector<VisibleControl> controls = ControlsWithinReach();
    if (controls.empty()) return _session.Tap(AnyPoint());
    // A control not clicked before gets its entry here, at 0.
    const auto clicksOf = [this](const VisibleControl* control) -> int& { return _clicks[control->object->Path()]; };
    const VisibleControl* chosen = &_dice.Pick(controls);
    // Up to two more draws compete with the first, and a tie keeps the earlier one: with 4, 2 and
    // 2 clicks the second is chosen. Always taking the least used would leave nothing to chance.
    for (int others = _dice.Range(0, 3); others > 0; --others)
        if (const VisibleControl* other = &_dice.Pick(controls); clicksOf(other) < clicksOf(chosen)) chosen = other;
    ++clicksOf(chosen);
    _session.Tap(chosen->middle);
}

// Random taps never win a level, nor reach a milestone. False when no run is asking for a jump.
bool Monkey::JumpWithCare() {
    if (!IsPlaying() || !IsWithinReach("Backdrop")) return false;
    // A tap now would kick the bottle in mid-air and spoil the planned jump, so this turn only
    // waits.
    if (_state["bottle"]["inAir"] == true) {
        Wait(kFramesBetweenLooks);
        return true;
    }
    const std::optional<Move> move = Guess(Pilot(_session));
    if (!move) return false;
    // Side 1 taps at 0.7 of the width, side -1 at 0.3.
    const auto tap = [this](int side) { _session.Tap(Screen::Size() * Vec2(0.5f + 0.2f * side, 0.5f)); };
    tap(move->first.side);
    if (move->delay > 0) {
        // The first tap has already run one frame: for a delay of 5, four more put the second tap
        // five frames after it.
        Wait(move->delay - 1);
        tap(move->secondSide);
    }
    Wait(kFramesBetweenLooks);
    return true;
}

void Monkey::Swipe() {
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    Do("drag", fmt::format("{} {} {} {}", from.x, from.y, to.x, to.y));
}

// Mostly a hurried human's pace; sometimes a double click, sometimes long enough for a timer to run out.
int Monkey::Pause() {
    // Of 20 rolls, 5 wait 0 to 2 frames, 14 wait 5 to 44 and one waits 100 to 239.
    const int roll = _dice.Range(0, 20);
    return roll < 5 ? _dice.Range(0, 3) : roll < 19 ? _dice.Range(5, 45) : _dice.Range(100, 240);
}

void Monkey::Wait(int frames) {
    // With 200 frames wanted and 30 left before `_lastFrame`, it runs 30.
    _session.RunFrames(static_cast<int>(std::min<int64_t>(frames, _lastFrame - Time::Frame())));
}

void Monkey::Look() {
    const Json before = std::exchange(_state, _session.Do("state"));
    // Rolled only when the flow changes, so that a run is played in one manner from start to end.
    if (_state["flow"] != before["flow"]) _careful = _dice.Value() < 0.6f;
    for (const char* single : {"screen", "ad"})
        if (_state[single].is_string()) _seen.insert(_state[single].get<std::string>());
    for (const char* family : {"popups", "overlays"})
        for (const Json& name : _state[family]) _seen.insert(name.get<std::string>());
    if (_state["flow"] == "GamePlay") _seen.insert(_state["mode"].get<std::string>());
    // A win is noted beside the mode itself: "Normal" and then "NormalWon".
    if (_state["flow"] == "GameFinish" && _state["won"] == true)
        _seen.insert(_state["mode"].get<std::string>() + "Won");
    const bool inSettings = std::ranges::count(_state["popups"], Json("SettingsPopup")) != 0;
    if (_state["flow"] == "Loading" || inSettings) LookForConsent();
    OnLook.Raise(_state);
}

// The forms are the consent service's own, so only their controls tell which is up: the settings open the second.
void Monkey::LookForConsent() {
    const bool atStart = _state["flow"] == "Loading";
    for (const VisibleControl& control : VisibleUi::Read().controls) {
        if (control.object->Name() == "consentAllBtn") _seen.insert(atStart ? "ConsentForm" : "PrivacyOptionsForm");
        if (control.object->Name() == "cmpButton") _seen.insert("PrivacyOptions");
    }
}

Vec2 Monkey::AnyPoint() {
    // Drawn in a statement of its own because C++ leaves the order of a call's arguments open, and
    // the same seed must give the same point everywhere. Scaling by the size less one keeps the
    // far edge on the last pixel: a width of 1080 scales by 1079.
    const float x = _dice.Value();
    return Vec2(x, _dice.Value()) * (Screen::Size() - 1.0f);
}

}  // namespace playtest
