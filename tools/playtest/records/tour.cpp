#include "playtest/records/tour.h"

namespace playtest {
namespace {

constexpr double kSecondsToStart = 3;

bool Clicks(Player& player, const std::string& control) {
    const bool clicked = player.Try("click " + control)["ok"] == true;
    player.Wait(0.6);  // the screen eases in, or the run begins
    return clicked;
}

// The modes screen names the way into each mode by its caption.
bool OpenFromModes(Player& player, const std::string& caption) {
    return Clicks(player, "gameModesBtn") && Clicks(player, caption);
}

bool OpenTheWay(Player& player, std::string_view mode) {
    if (mode == "Normal") return OpenFromModes(player, "CLASSIC") && Clicks(player, "playBtn");
    if (mode == "Endless") return OpenFromModes(player, "ENDLESS") && Clicks(player, "playBtn");
    if (mode == "TowerJump") return OpenFromModes(player, "TOWER JUMP") && Clicks(player, "LEVEL 01");
    return Clicks(player, "challengesBtn") && Clicks(player, "startBtn");
}

// The first kick of a level is blind and may end it soon after: what counts is that play began, with a bottle.
bool IsRunning(Player& player, std::string_view mode) {
    const Json state = player.State();
    return state["flow"] == "GamePlay" && state["mode"] == mode && state["bottle"].is_object() &&
           state["bottle"]["dead"] == false;
}

}  // namespace

bool StartMode(Player& player, std::string_view mode) {
    if (!OpenTheWay(player, mode)) return false;
    for (double waited = 0; waited < kSecondsToStart; waited += 0.1) {
        if (IsRunning(player, mode)) return true;
        player.Wait(0.1);
    }
    return false;
}

}  // namespace playtest
