/*
 * Drives a built UI sheet through the text commands of a player and checks what becomes visible or
 * which error comes back. The first test clicks, drags a scroll view and reads the control list;
 * the second sends commands that must be refused without a frame passing. Both build the same
 * sheet, so its anchors, sizes and order decide the coordinates and reasons expected below.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "support/player.h"

namespace {

using namespace engine;
using namespace support;
using testing::HasSubstr;

// It covers whatever the game itself shows.
constexpr std::string_view kSheet = R"({"Canvas": {"sortingOrder": 30000}, "PointerArea": {}, "children": [
    {"name": "twinBtn", "RectTransform": {"anchor": "top-left", "size": 100}, "Button": {"interactable": false}},
    {"name": "twinBtn", "RectTransform": {"anchor": "top", "size": 100}, "Button": {"onClick": "Twin:Show"}},
    {"name": "offBtn", "RectTransform": {"anchor": "top-right", "size": 100}, "Button": {"interactable": false}},
    {"name": "underBtn", "RectTransform": {"anchor": "left", "size": 100}, "Button": {}},
    {"RectTransform": {"anchor": "left", "size": 100}, "Image": {}},
    {"name": "fadedBtn", "RectTransform": {"anchor": "right", "size": 100}, "CanvasGroup": {"alpha": 0}, "Button": {}},
    {"name": "Twin", "active": false, "Text": {"text": "the second twin"}},
    {"name": "Reply", "active": false, "Text": {"text": "<u>reached</u>", "markup": true}},
    {"RectTransform": {"size": 400}, "ScrollView": {}, "children": [{"RectTransform": {"height": 700}, "children": [
        {"name": "farBtn", "RectTransform": {"anchor": "bottom", "height": 100}, "Button": {"onClick": "Reply:Show"},
         "children": [{"Text": {"text": "FAR DOWN"}}]}]}]}]})";

TEST(UiCommands, ClickAndDragAsAPlayerWould) {
    LocalPlayer player;
    Build(kSheet);
    player.Wait(0.2);  // long enough to see it
    // Two controls share this name and the first is not interactable, so the text appears only
    // when the click reaches the second.
    player.Do("click twinBtn");
    EXPECT_TRUE(player.Sees("the second twin"));

    EXPECT_FALSE(player.Sees("FAR DOWN"));
    // The view shows 400 of the 700 high content, so the last button starts 300 out of reach. The
    // drag of 350 goes past that, and the wait gives the list time to come to rest at its end.
    player.Do("drag 540 800 540 1150");
    player.Wait(1.5);
    const Json expected{{"name", "farBtn"}, {"text", "FAR DOWN"}, {"enabled", true}, {"x", 540}, {"y", 810}};
    EXPECT_EQ(player.Do("ui")["controls"].back(), expected);
    player.Do("click FAR DOWN");
    EXPECT_TRUE(player.Sees("reached"));
}

TEST(UiCommands, RefuseWhatAPlayerCouldNotDoAndRunNoFrame) {
    LocalPlayer player;
    Build(kSheet);
    const std::pair<const char*, const char*> cases[] = {
        {"click offBtn", "disabled"},    {"click underBtn", "covered"},    {"click fadedBtn", "not visible"},
        {"click farBtn", "not visible"}, {"click nothing", "not visible"}, {"click", "missing"},
        {"drag 1 2 3", "missing"},       {"drag 1 2 3 x", "number"},       {"drag 1 2 3 4 5", "too much"},
        {"drag 1 2 3 5000", "off the"},  {"ui now", "too much"},           {"click twinBtn", "only just come"},
        {"release", "no finger"},        {"press 1", "missing"},
    };
    // No wait follows the build, so the click on twinBtn, which succeeds in the other test, is
    // refused here as too early.
    const int frame = Time::Frame();
    for (const auto& [line, reason] : cases)
        EXPECT_THAT(player.Try(line).value("error", ""), HasSubstr(reason)) << line;
    EXPECT_EQ(Time::Frame(), frame);
}

}  // namespace
