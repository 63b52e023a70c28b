/*
 * Plays finger and keyboard input against buttons, sliders, text fields, scrolling lists and paged
 * lists, and checks the clicks, values and positions that result. Each test first fills the canvas
 * from a template with Show, then subscribes to events, then feeds touches and runs frames.
 * Clicked names gather in one vector, which the Take helpers empty, so each check sees only what
 * came after the one before. Positions are in canvas units of 1080 by 1920 with y upwards, and
 * Edges gives left, bottom, right and top.
 */
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/input_field.h"
#include "engine/ui/paged_list.h"
#include "engine/ui/slider.h"
#include "support/ui_test.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kMiddle{540, 960};

class UiControls : public UiTest {
protected:
    void NoteClicks() {
        // Finds only the buttons that exist now, so it has to be called after Show. The lambda
        // copies the Ref, since the loop's reference ends with the statement.
        for (const Ref<Button>& button : canvas->FindAllInChildren<Button>())
            button->OnClick.Subscribe(&owner, [this, button] { clicks.push_back(button->Object().Name()); });
    }
    std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }
    std::vector<std::string> ClicksOfATap() {
        Tap(kMiddle);
        return TakeClicks();
    }

    std::vector<std::string> clicks;
};

TEST_F(UiControls, AButtonGoesDownAndClicksOnlyWhenReleasedOnIt) {
    Show(R"({"name": "Go", "RectTransform": {"size": 200}, "Image": {"sprite": "kit/button_go"},
             "Button": {"sound": "ui_click"}, "children": [{"Image": {}}]})");
    NoteClicks();
    int sounds = 0;
    Audio::OnPlayed().Subscribe(&owner, [&](const PlayedSound&) { ++sounds; });
    Down(kMiddle);
    // The button's top rests at 960 + 100 = 1060, and a press shrinks it to 1054. Sliding off lets
    // it grow back while the finger is still down.
    EXPECT_EQ(Edges("Go")[3], 1054);
    Slide({100, 100});
    EXPECT_EQ(Edges("Go")[3], 1060);
    Up({100, 100});
    EXPECT_THAT(clicks, IsEmpty());

    // The point 1058 is inside the resting button but above the pressed one's top at 1054. The
    // press must not lose its own target, so the tap still counts.
    Tap({540, 1058});  // on the edge that moves away from under the finger
    EXPECT_THAT(TakeClicks(), ElementsAre("Go"));
    The<Button>("Go").SetInteractable(false);
    EXPECT_THAT(ClicksOfATap(), IsEmpty());
    // Only the tap that clicked made a sound; the release outside and the tap on the disabled
    // button made none.
    EXPECT_EQ(sounds, 1);
}

TEST_F(UiControls, TheFrontMostTargetTakesTheTouch) {
    Show(R"({"name": "Raised", "Canvas": {"sortingOrder": 1}, "Button": {}},
            {"name": "Back", "Button": {}},
            {"name": "Front", "CanvasGroup": {}, "Button": {}},
            {"Text": {"text": "labels let touches through"}},
            {"RectTransform": {"anchor": "left", "size": 10}, "Mask": {},
             "children": [{"name": "Masked", "RectTransform": {"size": 5000}, "Button": {}}]})");
    NoteClicks();
    // Raised, Front and Back lie under the point. The text takes no touches, and Masked, though
    // 5000 wide, is cut to its parent's strip of 10 at the left edge.
    EXPECT_EQ(RaycastUi(kMiddle).size(), 3u);
    EXPECT_THAT(ClicksOfATap(), ElementsAre("Raised"));
    The<Canvas>("Raised").SetEnabled(false);
    EXPECT_THAT(ClicksOfATap(), ElementsAre("Front"));
    // A group that is not interactable still stops the touch, so nothing reaches Back. Only when
    // it no longer blocks raycasts does the touch go through.
    The<CanvasGroup>("Front").SetInteractable(false);
    EXPECT_THAT(ClicksOfATap(), IsEmpty());
    The<CanvasGroup>("Front").SetBlocksRaycasts(false);
    EXPECT_THAT(ClicksOfATap(), ElementsAre("Back"));
    Named("Back").SetLocalScale(Vec3(0));
    EXPECT_THAT(ClicksOfATap(), IsEmpty());
}

TEST_F(UiControls, CanvasesTakeTouchesInTheOrderOfTheirCameras) {
    const auto canvasOnCamera = [](int depth) -> SceneObject& {
        // The sorting order is the negated depth, so the two disagree: the canvas of depth 5 has
        // order -5 and must still come first. The cameras stand off the origin, and a touch near
        // the corner checks that each sheet fills its camera's view.
        return Build(fmt::format(R"({{"children": [
            {{"name": "Eye", "position": [50, 3, -7], "Camera": {{"orthographic": true, "depth": {}}}}},
            {{"name": "Sheet", "Canvas": {{"camera": "Eye", "sortingOrder": {}}}, "PointerArea": {{}}}}]}})",
                                 depth, -depth));
    };
    SceneObject& high = canvasOnCamera(5);
    SceneObject& low = canvasOnCamera(2);
    EXPECT_THAT(RaycastUi({1070, 10}), ElementsAre(high.FindChild("Sheet"), low.FindChild("Sheet")));
    Show(R"({"name": "Top", "PointerArea": {}})");
    EXPECT_EQ(RaycastUi(kMiddle).front(), &Named("Top"));
}

TEST_F(UiControls, EveryTapCountsAndAButtonMayGoAwayUnderTheFinger) {
    Show(R"({"name": "Go", "Button": {}})");
    NoteClicks();
    for (int i = 0; i < 3; ++i) {
        // Three whole taps are fed before any frame runs, so input has to be queued; keeping only
        // the latest pointer state would lose clicks.
        Input::FeedPointerDown(kMiddle);
        Input::FeedPointerUp(kMiddle);
    }
    RunFrames(4);
    EXPECT_EQ(TakeClicks().size(), 3u);
    Down(kMiddle);
    Named("Go").Destroy();
    Slide({0, 0});
    Up(kMiddle);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(UiControls, ASliderFollowsTheFingerAndASwitchWaitsForADrag) {
    Show(R"({"name": "Speed", "RectTransform": {"anchor": "bottom-left", "size": [400, 100]},
             "Slider": {"min": 10, "max": 20, "handle": "Knob"},
             "children": [{"name": "Knob", "RectTransform": {"size": 50}}]},
            {"name": "Sound", "RectTransform": {"size": [200, 100]}, "Slider": {"switch": true}})");
    Down({100, 50});
    // The bar spans x from 0 to 400, so 100 is a quarter of the way: 10 + 0.25 * 10 = 12.5. The
    // finger's later 900 is past the end and gives the maximum, 20.
    EXPECT_NEAR(The<Slider>("Speed").Value(), 12.5, 0.01);
    EXPECT_THAT(Edges("Knob"), ElementsAre(75, 25, 125, 75));
    Slide({900, 60});
    Up({900, 60});
    EXPECT_EQ(The<Slider>("Speed").Value(), 20);

    auto& sound = The<Slider>("Sound");
    sound.OnClick.Subscribe(&owner, [&] { clicks.push_back("Sound"); });
    // The handler sets the value from within the change event, rounding it to 0 or 1.
    sound.OnValueChanged.Subscribe(&owner, [&](float value) { sound.SetValue(std::round(value)); });
    // The switch spans 440 to 640, so 620 would mean 0.9 if a tap moved it; instead the value
    // stays 0 and the tap clicks. The swipe ends at 600, which is 0.8 and rounds to 1, and adds no
    // click.
    Tap({620, 960});
    EXPECT_EQ(sound.Value(), 0);
    Swipe({460, 960}, {600, 960});
    EXPECT_EQ(sound.Value(), 1);
    EXPECT_THAT(clicks, ElementsAre("Sound"));
}

TEST_F(UiControls, AFieldCountsCharactersAndTakesNoKeysWhileCovered) {
    Show(R"({"name": "Field", "InputField": {"label": "Label", "placeholder": "Hint", "characterLimit": 5},
             "children": [{"name": "Label", "Text": {"markup": true}}, {"name": "Hint"}]},
            {"name": "Popup", "active": false, "Image": {}})");
    const auto type = [&](std::string_view text) {
        Input::FeedText(text);
        RunFrames(1);
        return The<Text>("Label").ShownText();
    };
    // The line break is dropped and the limit of 5 counts characters: three for the tag and two
    // Cyrillic letters. Counting bytes would stop after the first of them. The tag shows as typed
    // although the label reads markup.
    EXPECT_EQ(type("<u>\nжук"), "<u>жу");
    EXPECT_FALSE(Named("Hint").IsActive());
    Input::FeedKey("backspace", true);
    EXPECT_EQ(type(""), "<u>ж");
    Named("Popup").SetActive(true);
    // The x typed under the popup is lost, not saved up: after the popup closes, only the newly
    // fed byte is added, as a replacement character because it is not valid UTF-8.
    EXPECT_EQ(type("x"), "<u>ж");
    Named("Popup").SetActive(false);
    EXPECT_EQ(type("\xff"), "<u>ж\uFFFD");

    EXPECT_TRUE(Input::IsTextFocused());
    // A field that goes away while it has the focus must give it up, or the keyboard would stay
    // claimed.
    canvas->Destroy();
    RunFrames(1);
    EXPECT_FALSE(Input::IsTextFocused());
}

TEST_F(UiControls, AListScrollsGlidesAndSpringsBackWithoutClickingItsRows) {
    Show(R"({"name": "List", "RectTransform": {"height": 1000}, "ScrollView": {}, "children": [
                {"Column": {"fit": true}, "children": [
                    {"name": "First", "RectTransform": {"height": 2000}, "Button": {}},
                    {"name": "Second", "RectTransform": {"height": 100}, "Button": {}},
                    {"RectTransform": {"height": 1900}}]}]})");
    NoteClicks();
    auto& list = The<ScrollView>("List");
    // With game time stopped, the glide and the spring must still run, so the list cannot depend
    // on scaled time.
    Time::SetScale(0);
    Swipe(kMiddle, {540, 1260});
    const float released = list.Offset();
    // The list follows the finger's 300 units, give or take the start of the drag, and then glides
    // on by more than another 300.
    EXPECT_NEAR(released, 300, 40);
    RunSeconds(4);
    EXPECT_GT(list.Offset(), released + 300);
    EXPECT_THAT(clicks, IsEmpty());

    list.SetNormalizedOffset(0);
    Down(kMiddle);
    Slide({540, 460});
    // The finger pulls 500 past the top, but the list gives way by less than 300; after the
    // release it returns to exactly 0.
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Up({540, 460});
    RunSeconds(2);
    EXPECT_EQ(list.Offset(), 0);

    list.ScrollTo(The<RectTransform>("Second"));
    EXPECT_THAT(ClicksOfATap(), ElementsAre("Second"));
    Named("First").SetActive(false);
    RunSeconds(2);
    // Without First the content is 100 + 1900 = 2000 high in a window of 1000, so the last valid
    // offset is 1000. The old offset, which had Second in the middle, lies beyond that and has to
    // spring back.
    EXPECT_EQ(list.Offset(), 1000);
}

struct FivePages : Owner, IPagedListSource {
    int GetNumberOfCells(PagedList&) override { return 5; }
    float GetCellViewSize(PagedList&, int) override { return 800; }
    PagedListCell& GetCellView(PagedList& list, int dataIndex) override {
        auto& cell = list.GetCellView<PagedListCell>(Template("page"));
        // The cell may have served another page before, so its name has to be set on every call.
        cell.Object().SetName(fmt::format("Cell {}", dataIndex));
        return cell;
    }
};

TEST_F(UiControls, PagesSnapAndReuseTheirCells) {
    Assets::Provide("page", R"({"PagedListCell": {}})");
    Show(R"({"name": "Pages", "RectTransform": {"size": [800, 600]}, "PagedList": {}})");
    auto& list = The<PagedList>("Pages");
    FivePages source;
    list.SetSource(source);
    std::vector<int> snapped;
    list.OnSnapped.Subscribe(&owner, [&](int index, PagedListCell& cell) {
        EXPECT_EQ(cell.DataIndex(), index);
        snapped.push_back(index);
    });
    const auto swipe = [&](float by, int frames) {
        Swipe(kMiddle, kMiddle + Vec2(by, 0), frames);
        RunSeconds(0.5);
    };
    swipe(300, 10);    // there is no page before the first
    swipe(-100, 60);   // slow and short
    swipe(-100, 5);    // a flick
    swipe(-500, 200);  // slow and far
    // The first swipe has no page to go to and the second covers 100 of 800 too slowly, so both
    // return to 0. The flick is as short but fast and moves to 1; the last is slow but covers more
    // than half a page and moves to 2.
    EXPECT_THAT(snapped, ElementsAre(0, 0, 1, 2));
    EXPECT_THAT(Edges("Cell 2"), ElementsAre(140, 660, 940, 1260));

    list.JumpToDataIndex(4, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(list.CurrentIndex(), 4);
    list.ReloadData();
    EXPECT_THAT(Edges("Cell 0"), ElementsAre(140, 660, 940, 1260));
    // Still the four swipes: neither the jump nor the reload counts as a snap.
    EXPECT_EQ(snapped.size(), 4u);
    // A window one page wide touches at most two pages at a time, so two cell objects are enough
    // for five pages.
    EXPECT_EQ(list.Content().Object().Children().size(), 2u);
}

}  // namespace
