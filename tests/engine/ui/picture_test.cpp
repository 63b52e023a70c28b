/*
 * Renders whole frames and samples single points to see what is drawn there. Draw puts the given
 * objects over a black backdrop and shoots a picture; At then names the lit colour channels of one
 * pixel. The sampled points lie just inside and just outside an expected border, so that each pair
 * pins the border down.
 */
#include "engine/ui/pointer.h"
#include "playtest/pictures.h"
#include "support/ui_test.h"

namespace {

using namespace engine;
using namespace support;

// Pictures of a canvas on black, told by which of red, green and blue are lit.
class UiPicture : public UiTest {
protected:
    void Draw(std::string_view children) {
        Show(fmt::format(R"({{"Image": {{"color": "#000"}}}}, {})", children));
        picture = playtest::Shoot();
    }

    std::string At(int x, int y) const {
        // Canvas y counts from the bottom and the picture's rows from the top, so y = 0 reads row
        // Height - 1. A pixel takes four bytes.
        const auto pixel = picture.Pixels().subspan(4 * ((picture.Height() - 1 - y) * picture.Width() + x));
        std::string lit;
        for (const int channel : {0, 1, 2})
            if (pixel[channel] > 60) lit += "rgb"[channel];
        return lit;
    }

    Texture picture{0, 0};
};

TEST_F(UiPicture, AModelIsMaskedAndCoveredLikeAnImage) {
    Draw(R"({"RectTransform": {"size": 400}, "ScrollView": {}, "Image": {"color": "#00f"}, "children": [
                {"RectTransform": {"height": 400}, "children": [
                    {"scale": 200, "MeshRenderer": {"mesh": [{"box": [1, 4, 1], "color": "#0f0"}]}}]}]},
            {"RectTransform": {"size": 50}, "Image": {"color": "#f00"}},
            {"Canvas": {"enabled": false}, "children": [{"Image": {}}]},
            {"CanvasGroup": {"alpha": 0.02}, "children": [{"Image": {}}]})");
    EXPECT_EQ(At(540, 960), "r");
    // The box is 200 wide and 800 high, from 560 to 1360, but the view ends at 1160: green at
    // 1150, nothing at 1170. The canvas that is off must not draw, and the white layer at alpha
    // 0.02 stays below the threshold.
    EXPECT_EQ(At(540, 1150), "g");
    EXPECT_EQ(At(540, 1170), "");
    EXPECT_EQ(At(700, 960), "b");
}

TEST_F(UiPicture, FillsAndSlices) {
    Draw(R"({"RectTransform": {"size": 400}, "Image": {"fill": "clockwise", "fillAmount": 0.375}},
            {"RectTransform": {"anchor": "bottom", "height": 100}, "Image": {"fill": "right", "fillAmount": 0.25}},
            {"RectTransform": {"anchor": "top", "height": 300}, "Image": {"sprite": "kit/rounded"}})");
    // The fill of 0.375 sweeps 135 degrees clockwise from the top. Seen from the centre, (700,
    // 830) lies at about 129 degrees and is filled, while (670, 800) lies at about 141 and is not.
    EXPECT_EQ(At(560, 1100), "rgb");
    EXPECT_EQ(At(700, 830), "rgb");
    EXPECT_EQ(At(670, 800), "");
    EXPECT_EQ(At(520, 1100), "");
    // A quarter of 1080 is 270, filled from the right edge, so the border is at 810.
    EXPECT_EQ(At(800, 50), "");
    EXPECT_EQ(At(820, 50), "rgb");
    EXPECT_EQ(At(1, 1621), "");
    EXPECT_EQ(At(70, 1624), "rgb") << "the corner keeps its radius";
}

TEST_F(UiPicture, AnOutlineSurroundsTheLettersAndMarkupColoursOnlyThem) {
    Draw(R"({"Text": {"text": "<color=#0f0>I</color>", "markup": true, "size": 200, "outline": 20,
                      "outlineColor": "#f00"}})");
    EXPECT_EQ(At(540, 960), "g");
    // Both sides are sampled so that an outline that is shifted, not centred on the letter, fails.
    // The tag turns the letter green but leaves the outline red.
    for (const int side : {-1, 1}) {
        EXPECT_EQ(At(540 + side * 27, 960), "r");
        EXPECT_EQ(At(540, 960 + side * 84), "r");
        EXPECT_EQ(At(540 + side * 45, 960), "");
    }
}

TEST_F(UiPicture, SpritesAndTextStandInTheWorld) {
    Build(R"({"children": [
        {"position": [0, 0, -10], "Camera": {"fieldOfView": 90, "background": "#000"}},
        {"position": [0, 5, 0], "SpriteRenderer": {"sprite": "kit/circle", "width": 2, "color": "#f00"}},
        {"position": [0, -5, 0], "WorldText": {"text": "I", "size": 2, "color": "#0f0"}},
        {"scale": 0.01, "RectTransform": {"size": 100}, "Canvas": {"world": true}, "Image": {"color": "#00f"}}]})");
    picture = playtest::Shoot();
    // From 10 units away, a view of 90 degrees shows 10 units above the centre, which makes 96
    // pixels per unit. The circle at height 5 is centred at 960 + 480 = 1440 with a radius of 96;
    // the next point is 127 away, inside its square but outside the circle.
    EXPECT_EQ(At(540 + 70, 1440), "r");
    EXPECT_EQ(At(540 + 90, 1440 + 90), "");
    EXPECT_EQ(At(540, 480), "g");
    // The canvas of 100 at scale 0.01 is one unit wide, so it reaches 48 pixels to each side.
    EXPECT_EQ(At(540 + 40, 960), "b");
    EXPECT_EQ(At(540 + 60, 960), "");
    EXPECT_THAT(RaycastUi({540, 960}), testing::IsEmpty());
}

}  // namespace
