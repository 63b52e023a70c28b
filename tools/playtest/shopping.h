#pragma once

#include "playtest/player.h"

// Finds the way through the shop with a finger.
namespace playtest {

void OpenShop(Player& player);  // from the main menu, until it has eased in
// Toward the next page, or with -1 the one before. The list is still moving afterwards.
void SwipeShop(Player& player, int direction);
void TurnShopPage(Player& player, int direction = 1);  // until the list has come to rest

}  // namespace playtest
