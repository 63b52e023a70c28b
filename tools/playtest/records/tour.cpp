#include "playtest/records/tour.h"

namespace playtest {
namespace {

constexpr double kSecondsToStart = 3;
constexpr double kSecondsToClick = 2;

// A control may be covered a moment longer by what the last screen left flying, as gems and rewards.
}  // namespace

bool Clicks(Player& player, const std::string& control) {
    bool clicked = false;
    for (double waited = 0; !clicked && waited < kSecondsToClick; waited += 0.1) {
        clicked = player.Try("click " + control)["ok"] == true;
        if (!clicked) player.Wait(0.1);
    }
    player.Wait(0.6);  // the screen eases in, or the run begins
    return clicked;
}

namespace {

// The modes screen names the way into each mode by its caption.
bool OpenFromModes(Player& player, const std::string& caption) {
    return Clicks(player, "gameModesBtn") && Clicks(player, caption);
}

// Each way but a challenge's ends in the main menu, set for that mode's level, whose play button starts it.
bool OpenTheWay(Player& player, std::string_view mode) {
    if (mode == "Normal") return OpenFromModes(player, "CLASSIC");
    if (mode == "Endless") return OpenFromModes(player, "ENDLESS");
    if (mode == "TowerJump") return OpenFromModes(player, "TOWER JUMP") && Clicks(player, "LEVEL 01");
    // The menu of the tower's mode has no way to the challenges.
    // A challenge that has a result is started again by its restart button.
    return OpenFromModes(player, "ENDLESS") && Clicks(player, "challengesBtn") &&
           (Clicks(player, "startBtn") || Clicks(player, "restartBtn"));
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
    if (!IsRunning(player, mode)) Clicks(player, "playBtn");  // a challenge starts from its own button
    for (double waited = 0; waited < kSecondsToStart; waited += 0.1) {
        if (IsRunning(player, mode)) return true;
        player.Wait(0.1);
    }
    return false;
}

}  // namespace playtest
