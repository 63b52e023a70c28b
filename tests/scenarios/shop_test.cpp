/*
 * Drives the shop through its buttons and compares what the tiles and labels show with what the
 * skin service has stored. Most tests open the shop, turn to a page, click a tile or button and
 * then read both sides; unlocking and wearing a skin are checked apart, since the one must not
 * cause the other. The last two look beyond the shop's pages, at the size of each skin's model and
 * at the choice surviving a restart.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/render/mesh_renderer.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/play/bottle/bottle.h"
#include "game/play/bottle/bottle_control.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/shop/shop_screen.h"
#include "playtest/shopping.h"
#include "support/screens_test.h"

namespace game {
namespace {

using namespace playtest;
using enum EBottleType;

class Shop : public support::ScreensTest {
protected:
    IBottleProgressService& Skins() { return Data().BottleService(); }
    SceneObject& Shown(const std::string& path) { return *player.Get<UIRoot>().ScreensRoot().FindChild(path); }
    // A locked tile is drawn black. Only the red channel is read, and a tile without mesh
    // renderers would count as black, because all_of holds for an empty range.
    bool IsBlack(const std::string& tile) {
        const auto renderers = Shown(tile).FindAllInChildren<MeshRenderer>();
        return std::ranges::all_of(renderers, [](auto& each) { return each->OwnMaterial().GetColor().r == 0; });
    }
    bool CanClick(const std::string& control) { return player.Try("click " + control)["ok"] == true; }
    // Both ends are included, and the loop walks the numeric values, so the order of the
    // enumerators decides what is counted.
    int UnlockedAmong(EBottleType first, EBottleType last) {
        int count = 0;
        for (int type = static_cast<int>(first); type <= static_cast<int>(last); ++type)
            count += Skins().IsBottleUnlocked(static_cast<EBottleType>(type));
        return count;
    }
};

// The table has six rows for five pages: the last one is repeated because turning on from the
// fifth page must stay there.
TEST_F(Shop, PagesThroughItsFivePages) {
    const struct {
        const char *title, *price, *firstTile, *lastTile;
    } pages[] = {
        {"BOTTLES", "1000", "BottleDefault", "Bottle8"}, {"BOTTLES", "1000", "Bottle9", "Bottle17"},
        {"BOTTLES", "1500", "Bottle18", "Bottle26"},     {"UNIQUE", "", "UniqueSkin1", "UniqueSkin2"},
        {"NOT BOTTLES", "", "NonBottle1", "NonBottle9"}, {"NOT BOTTLES", "", "NonBottle1", "NonBottle9"},
    };
    OpenShop(player);
    for (const auto& page : pages) {
        EXPECT_EQ(TextOf("listTitleText"), page.title);
        EXPECT_EQ(TextOf("randomUnlockGemsLabel"), page.price) << page.firstTile;
        EXPECT_TRUE(player.Sees(page.firstTile) && player.Sees(page.lastTile)) << page.firstTile;
        TurnShopPage(player);
    }
    EXPECT_EQ(State("ad"), nullptr) << "a swipe is no tap on a tile";

    PressBack();
    EXPECT_EQ(State("screen"), "MainMenuScreen");
    // The shop was closed on its last page; opened again, it must start from the first.
    OpenShop(player);
    EXPECT_TRUE(player.Sees("BottleDefault"));
}

TEST_F(Shop, ARandomUnlockTakesTheFullPriceAndGivesOneSkinOfThePage) {
    // One gem short of the 1000 that the first page asks.
    Data().PlayerProgressService().AddGems(999);
    OpenShop(player);
    EXPECT_FALSE(CanClick("unlockRandomButton"));
    Shown("ShopScreen").Get<ShopScreen>().OnUnlockRandomBtnClick();  // a click that got past the disabled button
    EXPECT_EQ(UnlockedAmong(Bottle1, UniqueSkin2), 0);

    // Now 999 + 1 = 1000, exactly the price, so the purchase must go through and leave 0.
    Data().PlayerProgressService().AddGems(1);
    player.Click("unlockRandomButton");
    EXPECT_EQ(TextOf("diamondsValueText"), "0");
    EXPECT_EQ(UnlockedAmong(Bottle1, Bottle7), 1);
    // A bought skin is unlocked but not put on.
    EXPECT_EQ(Skins().CurrentBottle(), BottleDefault);

    Data().PlayerProgressService().AddGems(9000);
    // Six more purchases at 1000 bring the unlocked skins from 1 to 7 and leave 3000 gems, so the
    // button is not disabled for want of money.
    for (int i = 0; i < 6; ++i) player.Click("unlockRandomButton");
    EXPECT_FALSE(CanClick("unlockRandomButton")) << "only the social-link skin is left";
    EXPECT_EQ(UnlockedAmong(Bottle1, Bottle7), 7);
    EXPECT_FALSE(IsBlack("Bottle1") || IsBlack("Bottle7"));
    EXPECT_TRUE(IsBlack("Bottle8"));

    // Two turns lead to the third page, where a skin costs 1500: 3000 - 1500 = 1500 left.
    TurnShopPage(player);
    TurnShopPage(player);
    player.Click("unlockRandomButton");
    EXPECT_EQ(Gems(), 1500);
    // Summed over two ranges, so that values numbered between Bottle21 and Bottle22, if there are
    // any, stay out of the count.
    EXPECT_EQ(UnlockedAmong(Bottle18, Bottle21) + UnlockedAmong(Bottle22, Bottle26), 1);
}

TEST_F(Shop, AnAdSkinTakesFourAds) {
    OpenShop(player);
    for (int turn = 0; turn < 4; ++turn) TurnShopPage(player);
    // The label gives the ads still to be watched, and is read before each click. The tile must
    // stay black up to the fourth ad.
    for (const char* count : {"x4", "x3", "x2", "x1"}) {
        EXPECT_EQ(TextOf("adsCountText"), count);
        EXPECT_TRUE(IsBlack("NonBottle1"));
        player.Click("NonBottle1");
        WatchAd(player);
        player.Wait(1);
    }
    EXPECT_TRUE(Skins().IsBottleUnlocked(NonBottle1));
    EXPECT_FALSE(IsBlack("NonBottle1"));
    EXPECT_FALSE(Shown("NonBottle1/adsCountRoot").IsActive());
    EXPECT_EQ(Skins().CurrentBottle(), BottleDefault);
}

TEST_F(Shop, TheSocialLinkSkinComesWithTheReturnFromThePage) {
    OpenShop(player);
    // A return from the background before the tile was clicked must unlock nothing; only the one
    // after the click does.
    player.Do("background 5");
    player.Click("Bottle8");
    EXPECT_FALSE(Skins().IsBottleUnlocked(Bottle8));
    EXPECT_THAT(player.Do("events").dump(), testing::HasSubstr("example.com/social"));

    player.Do("background 5");
    EXPECT_TRUE(Skins().IsBottleUnlocked(Bottle8));
    EXPECT_FALSE(IsBlack("Bottle8") || Shown("Bottle8/instaIconImage").IsActive());
}

TEST_F(Shop, TheGiftPaysForEveryAdAndWaitsWhileThereIsNone) {
    OpenShop(player);
    player.Click("giftAdsButton");
    WatchAd(player);
    player.Click("giftAdsButton");
    // The ads run dry only after the second one has been asked for, so it still plays and pays:
    // two ads at 100 make the 200 below.
    player.Do(R"(services {"ads": {"rewarded": "no-fill"}})");
    WatchAd(player);
    player.Wait(1);
    EXPECT_EQ(TextOf("diamondsValueText"), "200");
    EXPECT_FALSE(CanClick("giftAdsButton"));

    player.Do(R"(services {"ads": {"rewarded": "fill"}})");
    player.WaitUntil([&] { return !Shown("giftAdsButtonDisable").IsActive(); });
    EXPECT_TRUE(CanClick("giftAdsButton"));
}

TEST_F(Shop, OnlyAnOwnedSkinIsChosenAndThePlayerWearsIt) {
    // Unlocked directly in the service before the shop opens, which gives the second page one
    // owned tile beside locked ones.
    Skins().SetIsUnlockedBottle(Bottle10, true, "common", "test");
    OpenShop(player);
    player.Click("BottleDefault");
    TurnShopPage(player);
    player.Click("Bottle9");
    EXPECT_EQ(Skins().CurrentBottle(), BottleDefault);

    player.Click("Bottle10");
    player.Click("Bottle10");
    EXPECT_TRUE(Shown("Bottle10/borderImage").IsActive());
    EXPECT_NE(Shown("currentBottleRoot").FindChild("lime_can"), nullptr);
    // Three clicks on owned tiles, but only one changed the skin: BottleDefault was already worn,
    // and so was Bottle10 at its second click.
    EXPECT_EQ(Data().TaskProgressService().GetDailyTaskCompletion(ETaskType::changeSkin), 1);
    // Back to the first page, to see that the old choice has lost its border.
    TurnShopPage(player, -1);
    EXPECT_FALSE(Shown("BottleDefault/borderImage").IsActive());

    player.Click("closeBtn");
    StartRun(player);
    EXPECT_EQ(BottleControl::Instance->Object().FindInChildren<Bottle>()->Object().Name(), "lime_can");
}

TEST_F(Shop, ASkinWonElsewhereChangesTheTitleOnce) {
    // The flag brings up a prize title in place of the usual one, for a single opening.
    Skins().SetIsProgressBottleUnlocked(true);
    OpenShop(player);
    EXPECT_EQ(TextOf("listTitleText"), "LEVEL PRIZES");
    EXPECT_FALSE(player.Sees("unlockRandomButton"));
    player.Click("closeBtn");
    OpenShop(player);
    EXPECT_EQ(TextOf("listTitleText"), "BOTTLES");
}

// Each has a model of its own, which stands on its origin and is about as high as the body.
TEST_F(Shop, EverySkinFitsTheBody) {
    std::set<std::string> models;
    for (int number = 0; number <= static_cast<int>(UniqueSkin2); ++number) {
        Skins().SetCurrentBottle(static_cast<EBottleType>(number));
        // Gives the game two frames to swap the model before it is looked up.
        player.Do("frames 2");
        SceneObject& model = BottleControl::Instance->Object().FindInChildren<Bottle>()->Object();
        // The box starts as the model's origin and grows with each renderer, so a model without
        // meshes has height 0 and fails the height check.
        Vec3 low = model.Position(), high = low;
        for (const Ref<MeshRenderer>& renderer : model.FindAllInChildren<MeshRenderer>()) {
            low = glm::min(low, renderer->WorldBounds().min);
            high = glm::max(high, renderer->WorldBounds().max);
        }
        // insert reports false for a name already in the set, which means two skins share a model.
        EXPECT_TRUE(models.insert(model.Name()).second) << number;
        EXPECT_NEAR(low.y, model.Position().y, 0.02) << model.Name();
        EXPECT_NEAR(high.y - low.y, 0.8, 0.06) << model.Name();
        EXPECT_LT(high.x - low.x, 0.6) << model.Name();
    }
}

TEST(ShopAcrossRestarts, TheChosenSkinIsKept) {
    const TemporaryFolder folder;
    {
        // The first run is a process of its own, so nothing but the folder can carry the choice
        // over to the second.
        support::ProcessPlayer first(folder.Path());
        first.ReachMenu();
        OpenShop(first);
        first.Click("Bottle8");
        first.Do("background 5");
        // The first click opened the link and the return unlocked the skin; this one chooses it.
        first.Click("Bottle8");
        ASSERT_EQ(first.Quit(), 0);
    }
    // This player runs inside the test process, which lets the bottle's model be read directly.
    support::LocalPlayer second({.dataFolder = folder.Path()});
    second.ReachMenu();
    EXPECT_EQ(BottleControl::Instance->Object().FindInChildren<Bottle>()->Object().Name(), "sweetheart");
}

}  // namespace
}  // namespace game
