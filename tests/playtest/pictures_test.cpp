/*
 * Checks the pictures that playtests take: their size and files, that taking them leaves a run
 * unchanged, when the shop hides the world, and how a model is framed for a preview. Runs are
 * compared through the state and record the player reports, hidden drawing through the cameras of
 * the collected draw lists, and previews through single pixels.
 */
#include "playtest/pictures.h"

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/assets.h"
#include "game/ui/framework/ui_manager.h"
#include "playtest/outcomes.h"
#include "playtest/shopping.h"
#include "support/player.h"

namespace playtest {
namespace {

using engine::Texture;

TEST(Pictures, AShotHasTheLogicalSizeAndAFileThatCannotBeWrittenIsRefused) {
    const support::TemporaryFolder folder;
    support::LocalPlayer player({.engine = {.screenWidth = 300, .screenHeight = 400}});
    // The space in the file name is deliberate: the rest of the line has to be read as one path.
    player.Do(fmt::format("shot {}/a shot.png", folder.Path().string()));
    const auto picture = Texture::FromPng(folder.Path() / "a shot.png");
    EXPECT_EQ(std::pair(picture->Width(), picture->Height()), std::pair(300, 400));

    for (const char* line :
         {"shot", "shot /no/such/folder/a.png", "shot /dev/full", "preview nothing a.png", "sheet a.png nothing"})
        EXPECT_EQ(player.Try(line)["ok"], false) << line;
}

// The same taps with and without pictures in between: drawing may only read the scene.
TEST(Pictures, DrawingChangesNothingInARun) {
    // Both runs get the same seed, size and taps, each in a new process with an empty data folder.
    // The data lies in a subfolder, so the pictures are written beside it and not into it.
    const auto play = [](bool drawing) {
        const support::TemporaryFolder folder;
        support::ProcessPlayer player(folder.Path() / "data", {"--seed", "3", "--size", "540x960"});
        player.ReachMenu();
        player.Do("load normal 4");
        std::vector<engine::Json> states;
        for (int jump = 0; jump < 6; ++jump) {
            player.Do("tap 270 450");
            for (int step = 0; step < 3; ++step) {
                player.Do("frames 12");
                if (drawing) player.Do(fmt::format("shot {}/{}-{}.png", folder.Path().string(), jump, step));
            }
            states.push_back(player.State());
        }
        // The saved record comes last, after the six states, so a picture that altered only saved
        // data would be noticed too.
        states.push_back(player.Record());
        return states;
    };
    EXPECT_EQ(play(true), play(false));
}

class ShopPictures : public testing::TestWithParam<std::pair<int, int>> {};

// The shop's page is opaque over the whole screen, so the world behind it is not drawn; it is again from the first
// frame in which the page lets it through.
TEST_P(ShopPictures, HideTheWorldOnlyWhileTheShopCoversIt) {
    support::LocalPlayer player({.engine = {.screenWidth = GetParam().first, .screenHeight = GetParam().second}});
    player.ReachMenu();
    const auto drawn = [] {
        // The lists are kept in a variable while they are searched. The world counts as drawn if
        // one of them belongs to the main camera itself, compared by address.
        const std::deque<engine::DrawList> lists = engine::CollectUnhidden(engine::Camera::All());
        return std::ranges::any_of(lists, [](const auto& list) { return &list.Viewer() == engine::Camera::Main(); });
    };
    EXPECT_TRUE(drawn()) << "the menu";
    player.Click("shopBtn");
    // Checked straight after the click, before any waiting, while the page is still on its way in.
    EXPECT_TRUE(drawn()) << "easing in";
    AwaitScreen(player, "ShopScreen");
    EXPECT_FALSE(drawn()) << "open";
    SwipeShop(player, 1);
    EXPECT_FALSE(drawn()) << "turning a page";
    game::UIManager::ShowPopup(game::EPopupType::NoInternetPopup);
    player.Wait(0.5);
    // Without a popup really on the screen, the next check would only repeat the one before it.
    ASSERT_FALSE(player.State()["popups"].empty());
    EXPECT_FALSE(drawn()) << "under a popup";
    player.WaitUntil([&] { return player.State()["popups"].empty(); });
    EXPECT_FALSE(drawn()) << "the popup gone";
    player.Click("closeBtn");
    EXPECT_TRUE(drawn()) << "closing";
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopPictures,
                         testing::Values(std::pair(1080, 1920), std::pair(1080, 2400), std::pair(1536, 2048)),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.first, shape.param.second); });

using Previews = support::EngineTest;

TEST_F(Previews, FrameAModelOfAnySizeAndPlaceAndLeaveNothingBehind) {
    for (const float size : {0.1f, 30.0f}) {
        // The size is cut to a whole number for the name, giving ball0 and ball30, which still
        // differ.
        const std::string name = fmt::format("ball{}", static_cast<int>(size));
        engine::Assets::Provide(name, fmt::format(R"({{"position": [40, 50, 3],
            "MeshRenderer": {{"mesh": {{"sphere": {}, "color": "#f00", "glow": 1}}}}}})",
                                                  size));
        const Texture picture = Preview(engine::Template(name), EView::Corner, glm::ivec2(100));
        // Reads the green byte of a pixel, four bytes each: (50, 25) is at (25 * 100 + 50) * 4 + 1
        // = 10201. The ball is pure red, so zero green means ball, as long as the background has
        // some green.
        const auto isBall = [&](int x, int y) { return picture.Pixels()[(y * 100 + x) * 4 + 1] == 0; };
        EXPECT_TRUE(isBall(50, 25) && isBall(50, 75) && isBall(25, 50) && isBall(75, 50)) << size;
        EXPECT_FALSE(isBall(50, 0) || isBall(50, 99) || isBall(0, 50) || isBall(99, 50)) << size;
    }
    support::RunFrames(1);
    EXPECT_EQ(engine::Engine::CurrentScene().ObjectCount(), 0);
}

}  // namespace
}  // namespace playtest
