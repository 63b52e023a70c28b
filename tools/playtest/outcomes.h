#pragma once

#include <string>

#include "playtest/player.h"

// Brings a run in this process to an end, whatever its level is like, so that the screens after it can be tried.
namespace playtest {

void AlwaysOfferExtraGems(Player& player);  // before the first frame

void StartRun(Player& player);  // with a tap, unless it has started
void WinRun(Player& player);    // up to the result screen
void LoseRun(Player& player);   // on all its lives, up to the second chance or the result screen

void AwaitScreen(Player& player, const std::string& screen);  // until it has eased in
void WatchAd(Player& player);                                 // to its end, and closes it

}  // namespace playtest
