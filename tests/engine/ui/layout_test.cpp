/*
 * Checks where rectangles end up, given as left, bottom, right and top on a canvas of 1080 by
 * 1920. The first tests cover a rectangle's own anchor, size and margin and its reaction to the
 * screen, to moves and to new parents; the later ones cover rows, grids and columns that place
 * their children. Layout runs during a frame and only after a change, so a test that alters
 * something runs a frame before it measures.
 */
#include "engine/ui/layout.h"

#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

class UiLayout : public UiTest {};

TEST_F(UiLayout, PlacesRectanglesAsTheTemplateSays) {
    // An anchor point also serves as the pivot unless one is given: "right" alone would end at
    // 1080, but a pivot of 0.5 centres the square on the edge, from 1030 to 1130. Four margins
    // mean left, top, right and bottom, so "top" with height 200 and a top margin of 20 spans 1700
    // to 1900 and does not use the bottom one.
    const struct {
        const char* fields;
        std::vector<int> edges;
    } cases[] = {
        {"{}", {0, 0, 1080, 1920}},
        {R"({"size": [200, 100]})", {440, 910, 640, 1010}},
        {R"({"anchor": "top-left", "size": 100, "position": [10, -20]})", {10, 1800, 110, 1900}},
        {R"({"anchor": "bottom-right", "size": 100, "margin": [30, 40]})", {950, 40, 1050, 140}},
        {R"({"anchor": "top", "height": 200, "margin": [10, 20, 30, 40]})", {10, 1700, 1050, 1900}},
        {R"({"anchor": [0, 0, 0.5, 0.25]})", {0, 0, 540, 480}},
        {R"({"anchor": "right", "pivot": 0.5, "size": 100})", {1030, 910, 1130, 1010}},
    };
    for (const auto& c : cases) {
        Show(fmt::format(R"({{"children": [{{"name": "It", "RectTransform": {}}}]}})", c.fields));
        EXPECT_EQ(Edges("It"), c.edges) << c.fields;
    }
}

TEST_F(UiLayout, FollowsTheScreenAndItsSafeArea) {
    Show(R"({"name": "Bar", "RectTransform": {"anchor": "top", "height": 100, "safeArea": true}},
            {"name": "Hidden", "active": false, "RectTransform": {"anchor": "right", "size": 90}})");
    // The canvas keeps its width and becomes 2400 high, but the bar asks for the safe area and so
    // hangs from 2320 instead.
    Screen::SetSize(1080, 2400);
    Screen::SetSafeArea({{0, 0}, {1080, 2320}});
    RunFrames(1);
    EXPECT_THAT(Edges("Bar"), ElementsAre(0, 2220, 1080, 2320));

    Screen::SetSize(1536, 2048);
    RunFrames(1);
    // The smaller of the two ratios wins: 1536 / 1080 is about 1.42 and 2048 / 1920 about 1.07.
    // The square of 90 becomes 96 pixels, from 1440 to 1536, and it has to follow even while
    // inactive.
    EXPECT_FLOAT_EQ(canvas->Get<Canvas>().ScaleFactor(), 2048.0f / 1920);
    EXPECT_THAT(Edges("Hidden"), ElementsAre(1440, 976, 1536, 1072));
}

TEST_F(UiLayout, KeepsAMoveOfTheObjectItself) {
    Show(R"({"name": "Corner", "RectTransform": {"anchor": "top-right", "size": 200}},
            {"name": "Gem", "RectTransform": {"anchor": "bottom-left", "pivot": 0.5, "size": 20}})");
    // Corner's centre is (980, 1820). Moving the object directly has to be taken over into the
    // anchored position, or the next change of size would put Gem back where the template had it.
    Named("Gem").SetPosition(The<RectTransform>("Corner").WorldCenter());
    EXPECT_NEAR(The<RectTransform>("Gem").AnchoredPosition().y, 1820, 0.1);
    The<RectTransform>("Gem").SetSize({40, 40});
    EXPECT_THAT(Edges("Gem"), ElementsAre(960, 1800, 1000, 1840));

    Named("Gem").SetParent(&Named("Corner"));
    EXPECT_THAT(Edges("Gem"), ElementsAre(960, 1800, 1000, 1840));
    // With false the local values are kept and not the place: Gem's centre was (100, 100) from
    // Corner's lower left, and now it is that far from the canvas's.
    Named("Gem").SetParent(canvas.Get(), false);
    EXPECT_THAT(Edges("Gem"), ElementsAre(80, 80, 120, 120));
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndAGridWraps) {
    Show(R"({"RectTransform": {"anchor": "bottom", "height": 120}, "Row": {"spacing": 20, "padding": 10}, "children": [
                {"name": "Icon", "RectTransform": {"size": 60}}, {"name": "A", "Image": {}}, {"name": "B", "Image": {}},
                {"name": "Badge", "RectTransform": {"anchor": "top-left", "size": 10, "ignoreLayout": true}}]},
            {"RectTransform": {"anchor": "top-left", "width": 250}, "Grid": {"cell": 100, "spacing": 10, "fit": true},
             "name": "Grid", "children": [{"Image": {}}, {"Image": {}}, {"name": "Third", "Image": {}}]})");
    EXPECT_THAT(Edges("Icon"), ElementsAre(10, 30, 70, 90));
    // Padding takes 20, the icon 60 and the two gaps 40, which leaves 960 of 1080, or 480 each for
    // A and B. Badge ignores the layout, so it takes neither a share nor a gap.
    EXPECT_THAT(Edges("A"), ElementsAre(90, 10, 570, 110));
    EXPECT_THAT(Edges("B"), ElementsAre(590, 10, 1070, 110));
    EXPECT_THAT(Edges("Badge"), ElementsAre(0, 110, 10, 120));
    // Two cells and a gap need 210 of the 250; a third would need 320, so it wraps and the grid
    // grows to a height of 210. The spare 40 is split between the sides, which puts the first
    // column at 20, and Third lines up with that column.
    EXPECT_THAT(Edges("Grid"), ElementsAre(0, 1710, 250, 1920));
    EXPECT_THAT(Edges("Third"), ElementsAre(20, 1710, 120, 1810));
}

TEST_F(UiLayout, NestedColumnsFollowTheirChildrenWithinTheFrame) {
    Show(R"({"name": "Outer", "RectTransform": {"anchor": "top", "width": 400}, "Column": {"fit": true}, "children": [
                {"name": "Inner", "Column": {"fit": true}, "children": [
                    {"name": "Note", "Text": {"text": "one", "size": 50, "fit": "height"}},
                    {"name": "Extra", "RectTransform": {"height": 100}}]},
                {"name": "Last", "RectTransform": {"height": 50}}]})");
    const auto lastTop = [&] {
        // A single frame has to settle both columns, the inner one before the outer one that
        // depends on its height.
        RunFrames(1);
        return 1920 - Edges("Last")[3];
    };
    EXPECT_EQ(lastTop(), 160);
    The<Text>("Note").SetText("this text needs two lines");
    // The first result of 160 is a line of 60 plus Extra's 100. A second line adds 60, and without
    // Extra the two lines alone make 120.
    EXPECT_EQ(lastTop(), 220);
    Named("Extra").SetActive(false);
    EXPECT_EQ(lastTop(), 120);
    Named("Last").SetSiblingIndex(0);
    EXPECT_EQ(lastTop(), 0);
    Named("Inner").Destroy();
    // Inner leaves at the end of the first frame, so the second is needed for Outer to shrink
    // around Last.
    RunFrames(2);
    EXPECT_EQ(The<RectTransform>("Outer").Size().y, 50);
}

TEST_F(UiLayout, RunsOnlyAfterAChangeAndWhileShown) {
    struct CountingColumn : LayoutGroup {
        Vec2 Arrange(std::span<RectTransform* const>, Vec2 room, std::vector<Rect>& slots) const override {
            ++runs;
            // One slot for the one child, Row.
            slots.resize(1);
            return room;
        }
        EDirection MainAxis() const override { return EDirection::Vertical; }
        // Mutable because Arrange is const and has to count its own calls.
        mutable int runs = 0;
    };
    Show(R"({"name": "List", "RectTransform": {}, "children": [{"name": "Row", "RectTransform": {"height": 10}}]})");
    const auto& column = Named("List").Add<CountingColumn>();
    RunFrames(20);
    Named("List").SetActive(false);
    The<RectTransform>("Row").SetHeight(20);
    RunFrames(20);
    // Only the first of the 20 frames arranged anything, and the new height set while the list was
    // hidden has not been dealt with yet. Showing the list brings exactly one more run.
    EXPECT_EQ(column.runs, 1);
    Named("List").SetActive(true);
    RunFrames(20);
    EXPECT_EQ(column.runs, 2);
}

TEST_F(UiLayout, NamesWhatIsWrongInATemplate) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.Path() / "sprites");
    folder.Write("sprites/sizeless.svg", R"(<svg stroke-width="4" height="10"/>)");
    // Borders of 6 from both sides need 12 of the 10 available.
    folder.Write("sprites/overcut.svg", R"(<svg width="10" height="10" data-border="6"/>)");
    Assets::AddFolder(folder.Path());
    const std::pair<const char*, const char*> cases[] = {
        {R"({"RectTransform": {"anchor": "middle"}})", "top-left"},
        {R"({"Image": {"sprite": "nowhere"}})", "sprites/nowhere"},
        {R"({"Image": {"sprite": "sizeless"}})", "a width and a height"},
        {R"({"Image": {"sprite": "overcut"}})", "data-border"},
        {R"({"Text": {"font": {"faces": [{"file": "None.ttf"}]}}})", "None.ttf"},
    };
    // Before C++20 a lambda may not capture a structured binding by name, so json is copied into
    // text.
    for (const auto& [json, hint] : cases)
        EXPECT_THAT([text = json] { Build(text); }, testing::ThrowsMessage<AssetError>(HasSubstr(hint)));
}

}  // namespace
