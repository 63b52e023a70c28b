/*
 * Plays one prepared start of the game for a given number of frames and checks rules that hold
 * whatever the input. The monkey passes each state it looks at to the `Inspector`, which throws at
 * the first broken rule with the state and the interface in its text. Play is cut into stretches,
 * and after each the monkey has to find its way back to the main menu. A run that gets through
 * prints its frames and a line for each sight.
 */
#include <iostream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/data/i_game_data_service.h"
#include "game/ui/framework/view_types.h"
#include "platform/notification_center.h"
#include "playtest/soak/monkey.h"
#include "playtest/soak/soak_device.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kFramesBetweenStops = 2500;
// Several times what the largest level and every screen have together; only a leak gets there.
constexpr int kMostObjects = 40'000;

// Watches a session for what must never happen, whatever the player does.
class Inspector : public Owner {
public:
    Inspector(Session& session, Monkey& monkey) : _session(session) {
        // The handler only keeps the first error, as a copy of its own; the next look at the state
        // throws it. Later errors are dropped, since they may just follow from the first.
        Log::OnMessage().Subscribe(this, [this](ELogLevel level, std::string_view message) {
            if (level == ELogLevel::Error && _error.empty() && !IsConsentServiceFailure(message)) _error = message;
        });
        monkey.OnLook.Subscribe(this, [this](const Json& state) { Inspect(state); });
    }

    void Require(bool holds, std::string_view otherwise) const {
        if (holds) return;
        const auto show = [this](const char* command) {
            // Without `replace`, a text that is not valid UTF-8 would make `dump` throw, and that
            // would hide the rule that was broken.
            return _session.Do(command).dump(-1, ' ', false, Json::error_handler_t::replace);
        };
        throw std::runtime_error(fmt::format("{}\n{}\n{}", otherwise, show("state"), show("ui")));
    }

private:
    void Inspect(const Json& state) const {
        Require(_error.empty(), "an error was logged: " + _error);
        Require(state["objects"] < kMostObjects, "scene objects pile up");
        // Errors and piled-up objects count during loading too. The checks below need a started
        // scene: until then the answer may have null for the bottle, which has no axes to read.
        if (state["started"] == false) return;
        InspectBalances(state);
        InspectScreen(state);
        for (const char* axis : {"x", "y"})
            Require(std::isfinite(state["bottle"][axis].get<float>()), "the bottle is nowhere");
    }

    void InspectBalances(const Json& state) const {
        const GameDataDto& record = Engine::ApplicationScope().Get<IGameDataService>().GetData();
        Require(record.Gems >= 0, "the gems are negative");
        Require(record.ChallengeHealth >= 0, "the challenge lives are negative");
        Require(state["lives"] >= 0, "the endless lives are negative");
    }

    void InspectScreen(const Json& state) const {
        const bool showsResult = state["screen"] == "GameOverScreen" || state["screen"] == "SecondChanceScreen";
        // A challenge that runs out of time or jumps shows its result without leaving play.
        const bool mayBeOver = state["flow"] == "GameFinish" || state["mode"] == "Challenge";
        // Both rules read as "if the first, then the second": a `GameOverScreen` during `GamePlay`
        // passes in a `Challenge` and fails in any other mode.
        Require(!showsResult || mayBeOver, "a result shows over a level that has not ended");
        Require(state["screen"] != "MainMenuScreen" || state["flow"] != "GamePlay", "the menu shows in mid-run");
    }

    Session& _session;
    std::string _error;
};

template <class Enum>
void AddNames(std::set<std::string>& names) {
    for (const Enum value : EnumValues<Enum>()) names.emplace(EnumName(value));
}

// All that a player can get to see, in the monkey's words.
std::set<std::string> Sights() {
    std::set<std::string> sights{"interstitial", "rewarded",    "NormalWon",      "TowerJumpWon",
                                 "ChallengeWon", "ConsentForm", "PrivacyOptions", "PrivacyOptionsForm"};
    AddNames<EScreenType>(sights);
    AddNames<EPopupType>(sights);
    AddNames<EOverlayType>(sights);
    AddNames<GameMode>(sights);
    for (const char* neverRequested : {"WaitingScreen", "SelectSaveScreen", "NoInternetPopup"})
        sights.erase(neverRequested);
    return sights;
}

// soak FRAMES: one start of the game in the monkey's hands, from --data to an ordinary quit.
const Job soak("soak", [](const app::LaunchOptions& options, Arguments& arguments) {
    const int frames = arguments.Count();
    arguments.End();
    // `PrepareDevice` goes first because it settles the data folder, the clock and the
    // notification that the session starts with.
    Session session(PrepareDevice(options));
    const bool openedFromNotification =
        Engine::ApplicationScope().Get<platform::INotificationCenter>().OpeningNotification().has_value();
    Monkey monkey(session);
    // Declared last, the inspector is destroyed first, while the session and the monkey that it
    // refers to still exist.
    const Inspector inspector(session, monkey);
    // 6000 frames make stretches of 2500, 2500 and 1000, so the last one also ends with the search
    // for the menu.
    for (int left = frames; left > 0; left -= kFramesBetweenStops) {
        monkey.Play(std::min(left, kFramesBetweenStops));
        inspector.Require(monkey.FindTheMenu(), "no clicks lead back to the main menu");
    }
    std::cout << "frames " << frames << '\n';
    // The list comes from `Sights`, not from what was seen, so a sight that never came up still
    // gets its line, with 0.
    for (const std::string& sight : Sights())
        std::cout << "sight " << sight << ' ' << monkey.Seen().count(sight) << '\n';
    std::cout << "sight StartFromNotification " << openedFromNotification << '\n';
    return 0;
});

}  // namespace
}  // namespace playtest
