#include <iostream>

#include "engine/core/log.h"
#include "playtest/records/tour.h"
#include "playtest/soak/monkey.h"
#include "playtest/soak/soak_device.h"
#include "playtest/visible_ui.h"

namespace playtest {
namespace {

using namespace engine;

constexpr double kBotMetres = 4;  // a few seconds of play

// The game of the job's own, which notes every error that it logs.
class Visitor : public Player, public Owner {
public:
    explicit Visitor(const app::LaunchOptions& options) : _session(options) {
        Log::OnMessage().Subscribe(this, [this](ELogLevel level, std::string_view message) {
            if (level == ELogLevel::Error && !IsConsentServiceFailure(message)) errors.emplace_back(message);
        });
    }
    Json Try(const std::string& line) override { return _session.Execute(line); }
    // Screens go back with the back key; only what that does not close, as a run, is left to the monkey, whose
    // clicks on a screen could start challenges and spend their lives.
    // Not every panel in front of the menu is a screen of its own, as the board: the play button tells.
    bool IsMenuOpen() {
        const Json state = State();
        const auto playable = [](const VisibleControl& control) {
            return control.object->Name() == "playBtn" && control.IsReachedAt(control.middle);
        };
        return state["flow"] == "MainMenu" && state["screen"] == "MainMenuScreen" && state["popups"].empty() &&
               std::ranges::any_of(VisibleUi::Read().controls, playable);
    }

    bool FindTheMenu() {
        for (int presses = 0; presses < 4 && !IsMenuOpen(); ++presses) {
            // On the menu itself the back key asks whether to quit.
            Try(State()["popups"].contains("ConfirmExitPopup") ? "click noButton" : "key escape");
            Wait(0.5);
        }
        return IsMenuOpen() || Monkey(_session).FindTheMenu();
    }

    std::vector<std::string> errors;

private:
    Session _session;
};

Json OpenEveryScreen(Visitor& visitor) {
    Json opened = Json::array();
    for (const std::string_view button : kScreenButtons) {
        if (Clicks(visitor, std::string(button)) && !visitor.IsMenuOpen()) opened.push_back(button);
        if (!visitor.FindTheMenu()) break;
    }
    return opened;
}

Json PlayEveryMode(Visitor& visitor) {
    Json started = Json::array();
    for (const std::string_view mode : kModes) {
        if (StartMode(visitor, mode)) {
            started.push_back(mode);
            visitor.Try(fmt::format("autoplay {}", kBotMetres));  // the first kick may have ended it
        }
        if (!visitor.FindTheMenu()) break;
    }
    return started;
}

// tour: one start of the game on --data, as a player who looks at everything: the main menu, each screen that it
// opens, each mode for a few metres of the bot's play. One JSON line: {menu, record (as it stood at the menu),
// screens, modes, errors}.
const Job tour("tour", [](const app::LaunchOptions& options, Arguments& arguments) {
    arguments.End();
    Visitor visitor(options);
    Json answer = {{"menu", false}, {"screens", Json::array()}, {"modes", Json::array()}};
    try {
        visitor.ReachMenu();
        answer["menu"] = true;
        answer["record"] = visitor.Record();
        answer["screens"] = OpenEveryScreen(visitor);
        answer["modes"] = PlayEveryMode(visitor);
    } catch (const std::runtime_error& failure) {
        answer["stopped"] = failure.what();
    }
    answer["errors"] = visitor.errors;
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    return 0;
});

}  // namespace
}  // namespace playtest
