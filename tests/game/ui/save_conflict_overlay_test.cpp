/*
 * Tests the overlay that asks which of two differing saves to keep, first through its text formats
 * and then as a player would use it. The fixture brings a local player to the menu; Show opens the
 * overlay with two summaries and collects the answer in choices, and Mark reads the comparison
 * icons from the live scene. A choice takes two steps, the use button and then a confirmation.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/save/i_overlay_service.h"
#include "game/ui/framework/view_factories.h"
#include "game/ui/overlays/base_overlay.h"
#include "game/ui/overlays/save_view.h"
#include "support/player.h"

namespace game {
namespace {

using support::LocalPlayer;
using testing::ElementsAre;

TEST(SaveView, WritesPlayTimeAndRecordAsThePlayerReadsThem) {
    // Below a day hours and minutes are shown, from 86'400 s on days and hours. 190'000 s is 2
    // days and 17'200 s, so 4 whole hours; a negative time counts as 0.
    const struct {
        int64_t seconds;
        const char* expected;
    } playtimes[] = {{86'399, "23h 59m"}, {86'400, "1d 0h"}, {190'000, "2d 4h"}, {-5, "0h 0m"}};
    for (const auto& c : playtimes) EXPECT_EQ(SaveView::FormatPlaytime(c.seconds), c.expected) << c.seconds;

    const struct {
        float metres;
        const char* expected;
    } records[] = {{123.9f, "123m"}, {0, "0m"}, {-4.5f, "0m"}};
    for (const auto& c : records) EXPECT_EQ(SaveView::FormatRecord(c.metres), c.expected) << c.metres;
}

class SaveConflictOverlayTest : public testing::Test {
protected:
    SaveConflictOverlayTest() { player.ReachMenu(); }

    // The first three figures of a summary are play time, record and gems. The wait gives the
    // overlay time to appear before a test reads or clicks it.
    void Show(const SaveDataSummary& cloud, const SaveDataSummary& local) {
        player.Get<IOverlayService>().ShowSaveConflictOverlay(
            "Ada", cloud, local, [this](ESaveConflictResolution chosen) { choices.push_back(chosen); });
        player.Wait(0.5);
    }
    // The comparison mark of one figure on one card: "more", "less" or "" while hidden.
    std::string Mark(const char* card, const char* figure) {
        // The overlay exists only once it has been shown, so Show must come before Mark.
        const SceneObject& overlay =
            player.Get<OverlaysFactory>().InstantiatedOverlays().at(EOverlayType::SaveConflictOverlay)->Object();
        const SceneObject& icon = *overlay.FindChild(fmt::format("{}/{}/_comparisonIcon", card, figure));
        if (!icon.IsActive()) return "";
        return icon.Get<Image>().GetSprite().Name().ends_with("arrow_up") ? "more" : "less";
    }

    LocalPlayer player;
    std::vector<ESaveConflictResolution> choices;
};

// A mark hidden for equal figures must come back when the next conflict has them differ.
TEST_F(SaveConflictOverlayTest, EveryFillComparesTheFiguresAfresh) {
    Show({100, 50, 300, 4, 2, EBottleType::BottleDefault}, {100, 50, 300, 4, 2, EBottleType::BottleDefault});
    for (const char* figure : {"_playtimeStat", "_recordStat", "_gemsStat", "_levelsStat", "_skinsStat"})
        EXPECT_EQ(Mark("_cloudSaveView", figure) + Mark("_localSaveView", figure), "") << figure;
    // Confirming a choice ends the first conflict, so that the next Show fills the overlay a
    // second time.
    player.Click("_useButton");
    player.Click("_yesButton");

    Show({7200, 50, 900, 4, 2, EBottleType::Bottle3}, {100, 80, 300, 4, 2, EBottleType::BottleDefault});
    EXPECT_EQ(Mark("_cloudSaveView", "_gemsStat"), "more");
    EXPECT_EQ(Mark("_localSaveView", "_gemsStat"), "less");
    EXPECT_EQ(Mark("_cloudSaveView", "_recordStat"), "less");
    EXPECT_EQ(Mark("_localSaveView", "_recordStat"), "more");
    EXPECT_EQ(Mark("_cloudSaveView", "_levelsStat"), "");
    // The play time on the cloud card, 7200 s.
    EXPECT_EQ(player.TextOf("_valueText"), "2h 0m");
}

TEST_F(SaveConflictOverlayTest, OnlyAConfirmedChoiceLeavesAndTheBackKeyDoesNothing) {
    Show({100, 50, 300, 4, 2, EBottleType::BottleDefault}, {200, 50, 300, 4, 2, EBottleType::BottleDefault});
    player.Do("key escape");
    player.Wait(0.3);
    // The cloud save is selected from the start, though the local one has the longer play time.
    EXPECT_TRUE(player.Sees("USE CLOUD"));

    player.Click("_localSaveView");
    player.Click("_useButton");
    player.Click("_noButton");
    // Declining returns to the cards with the local save still selected, and nothing has been
    // reported yet.
    EXPECT_TRUE(player.Sees("USE LOCAL"));
    EXPECT_THAT(choices, ElementsAre());

    player.Click("_useButton");
    player.Click("_yesButton");
    player.Wait(0.5);
    EXPECT_THAT(choices, ElementsAre(ESaveConflictResolution::UseLocal));
    EXPECT_FALSE(player.Sees("_useButton"));
}

}  // namespace
}  // namespace game
