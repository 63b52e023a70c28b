/*
 * Plays the game with random input for a number of frames and reports the names of the screens,
 * popups and overlays that came up. Play repeats three steps: one random act, a random pause in
 * which frames run, and a look at the state. Most acts go through the session as command lines,
 * the same ones a script could send, while taps call it directly. The names gather in a set, so
 * the answer is sorted and free of duplicates.
 */
#include <set>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "playtest/session.h"
#include "playtest/visible_ui.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::array kTexts{"Mia",     "Player", "<color=#f00>{0}", "Жук", "שלום", "a very long nickname indeed",
                            "\xff\xfe"};
constexpr std::array kKeys{"backspace", "return", "space", "r", "1", "f1"};
constexpr std::array kAbsences{1, 30, 400, 8'000, 90'000, 700'000};  // seconds
constexpr std::array kFaults{
    R"({"online": false})",
    R"({"latency": 3})",
    R"({"account": {"signIn": "fail"}})",
    R"({"cloud": {"fail": ["open"]}})",
    R"({"cloud": {"fail": ["read"]}})",
    R"({"cloud": {"fail": ["commit"]}})",
    R"({"ads": {"interstitial": "no-fill", "rewarded": "no-fill", "banner": "no-fill"}})",
    R"({"ads": {"interstitial": "fail-to-show", "rewarded": "fail-to-show"}})",
};
// Names each setting that the faults above change, so a new kind of fault needs its normal value
// added here.
constexpr const char* kNoFaults = R"({"online": true, "latency": 0.1, "account": {"signIn": "manual"},
    "cloud": {"fail": []}, "ads": {"interstitial": "fill", "rewarded": "fill", "banner": "fill"}})";

// Does at random whatever a player and a bad connection can do. Its dice are its own, so it disturbs no draw of the
// game.
class Monkey {
public:
    explicit Monkey(Session& session)
        : _session(session), _dice(session.Options().engine.seed * 7919 + Time::Frame()) {}

    Json Play(int frames) {
        // Widened to 64 bits, as the current frame plus a large count could overflow an int.
        const int64_t end = int64_t{Time::Frame()} + frames;
        while (Time::Frame() < end) {
            Act();
            // A pause is cut to the frames that are left: with 20 to go, a pause of 60 becomes 20.
            _session.RunFrames(static_cast<int>(std::min<int64_t>(Pause(), end - Time::Frame())));
            NoteViews();
        }
        return _seen;
    }

private:
    void Act() {
        // The limits add up: below 55 is an aimed tap, 55 to 77 a tap anywhere, 78 to 82 a swipe,
        // and so on. A new act has to take its share from a neighbour.
        const int roll = _dice.Range(0, 100);
        if (roll < 55) return _session.Tap(AimedPoint());
        if (roll < 78) return _session.Tap(AnyPoint());
        if (roll < 83) return Swipe();
        if (roll < 90) return Do("key", "escape");
        if (roll < 92) return Do("key", _dice.Pick(kKeys));
        if (roll < 95) return Do("type", _dice.Pick(kTexts));
        if (roll < 97) return Do("background", _dice.Pick(kAbsences));
        // A roll of 97 brings a fault and higher ones clear it, so the services spend time in
        // working order as well.
        Do("services", roll < 98 ? _dice.Pick(kFaults) : kNoFaults);
    }

    // Mostly a human's pace; sometimes a double click, sometimes long enough for an ad to pay.
    int Pause() {
        const int roll = _dice.Range(0, 10);
        return roll < 2 ? _dice.Range(0, 3) : roll < 9 ? _dice.Range(5, 70) : _dice.Range(150, 240);
    }

    Vec2 AnyPoint() {
        // Drawn in a statement of its own, since the order in which arguments are evaluated is
        // unspecified and x and y could change places between compilers.
        const float x = _dice.Value();
        return Vec2(x, _dice.Value()) * (Screen::Size() - 1.0f);
    }

    Vec2 AimedPoint() {
        std::vector<VisibleControl> controls = VisibleUi::Read().controls;
        // Drops controls that a tap on their middle would not reach, such as those covered by
        // something else.
        std::erase_if(controls, [](const VisibleControl& control) { return !control.IsReachedAt(control.middle); });
        return controls.empty() ? AnyPoint() : _dice.Pick(controls).middle;
    }

    void Swipe() {
        const Vec2 from = AnyPoint();
        const Vec2 to = AnyPoint();
        Do("drag", fmt::format("{} {} {} {}", from.x, from.y, to.x, to.y));
    }

    void Do(std::string_view command, const auto& words) { _session.Do(fmt::format("{} {}", command, words)); }

    void NoteViews() {
        const Json state = _session.Do("state");
        // The screen is not a string when there is none to name, and get would then throw.
        if (state["screen"].is_string()) _seen.insert(state["screen"].get<std::string>());
        for (const char* family : {"popups", "overlays"})
            for (const Json& name : state[family]) _seen.insert(name.get<std::string>());
    }

    Session& _session;
    Random _dice;
    std::set<std::string> _seen;
};

const Command monkey("monkey", [](Session& session, Arguments& arguments) -> Json {
    const int frames = arguments.Count();
    arguments.End();
    return {{"screens", Monkey(session).Play(frames)}};
});

}  // namespace
}  // namespace playtest
