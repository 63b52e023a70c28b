#include "playtest/shopping.h"

#include <fmt/format.h>

#include "playtest/outcomes.h"

namespace playtest {

void OpenShop(Player& player) {
    player.Click("shopBtn");
    AwaitScreen(player, "ShopScreen");
}

void SwipeShop(Player& player, int direction) {
    const Json controls = player.Do("ui")["controls"];
    const auto gift = std::ranges::find(controls, Json("giftAdsButton"), [](const Json& c) { return c["name"]; });
    const double y = (*gift)["y"].get<double>() + 500;  // the list lies above the offers on a screen of any shape
    player.Do(fmt::format("drag {0} {2} {1} {2}", 600 + 200 * direction, 600 - 200 * direction, y));
}

void TurnShopPage(Player& player, int direction) {
    SwipeShop(player, direction);
    player.Wait(0.4);
}

}  // namespace playtest
