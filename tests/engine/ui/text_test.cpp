/*
 * Follows text from raw bytes to glyphs: decoding and markup, shaping, line breaking, fitting the
 * size and storing glyph pictures in an atlas. The first tests go through a Text component and
 * compare what it shows; others shape strings directly with the default font and look at glyphs or
 * lines. The scripts are chosen because each needs different handling: Hebrew and Arabic arrive in
 * visual order and must stay as they are, while Devanagari has to be reordered and joined.
 */
#include "engine/ui/text.h"

#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"
#include "support/ui_test.h"

namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;

class UiText : public UiTest {
protected:
    static ShapedText Shape(std::string_view text) { return Font::Default()->Shape(RichText::Plain(text)); }
};

// A tag that is unknown, has a bad value or closes nothing stays as plain text. Each invalid byte
// becomes one replacement character and does not swallow its neighbour: after the lone \xc3 the z
// survives. A character without a glyph is replaced in the same way.
TEST_F(UiText, ReadsMarkupOnlyWhenAskedAndMarksWhatItCannotDraw) {
    const struct {
        bool markup;
        const char *text, *shown;
    } cases[] = {
        {true, "3 <color=white>LVLS <u>UNTIL</u></color>", "3 LVLS UNTIL"},
        {true, "1 < 2 <b></color><color=nothing><", "1 < 2 <b></color><color=nothing><"},
        {false, "<color=red>Bob</color>", "<color=red>Bob</color>"},
        {false, "a\xff\xc3z\xe2\x82", "a\uFFFD\uFFFDz\uFFFD\uFFFD"},
        {false, "\U0001F37E\x01", "\uFFFD\uFFFD"},
        {false, "Şğ Жук שלום ﻣﺮﺣﺒﺎ ไทย हिंदी", "Şğ Жук שלום ﻣﺮﺣﺒﺎ ไทย हिंदी"},
    };
    Show(R"({"name": "Label", "Text": {}})");
    for (const auto& c : cases) {
        The<Text>("Label").SetMarkup(c.markup);
        The<Text>("Label").SetText(c.text);
        EXPECT_EQ(The<Text>("Label").ShownText(), c.shown);
    }
    const RichText nested = RichText::FromMarkup("<color=#000>a<color=white>b</color>c</color>d");
    std::vector<std::optional<Color>> colors;
    for (const CharacterStyle& style : nested.styles) colors.push_back(style.color);
    // There is one style per character. Closing the inner tag returns c to the outer black, and d,
    // outside both, has no colour of its own.
    EXPECT_THAT(colors, ElementsAre(kBlack, kWhite, kBlack, std::nullopt));
}

TEST_F(UiText, LeavesVisualOrderAloneButShapesDevanagari) {
    for (const char* visual : {"םולש", "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3", "\uFEDF\uFE8E"}) {
        const ShapedText shaped = Shape(visual);
        // Has to hold before the loop, which uses one index for both glyphs and characters.
        ASSERT_EQ(shaped.glyphs.size(), shaped.text.characters.size());
        for (uint32_t i = 0; i < shaped.glyphs.size(); ++i)
            EXPECT_EQ(shaped.glyphs[i].id, shaped.glyphs[i].face->Plain(shaped.text.characters[i], i).id) << visual;
    }
    // The vowel sign follows its consonant in the text but is drawn before it, so the consonant's
    // glyph comes last.
    EXPECT_EQ(Shape("कि").glyphs.back().id, Shape("क").glyphs.front().id) << "the short i stands in front";
    // Three code points merge into a single glyph.
    EXPECT_EQ(Shape("क्ष").glyphs.size(), 1u);
}

TEST_F(UiText, DrawsLegacyCodesWithAUnicodeFace) {
    // The codes stand in the order in which the signs are drawn, and Unicode wants the order in
    // which they are spoken. So f, the short i, moves behind its consonants, and Z moves in front
    // of them: "rfdZ" becomes "तर्कि". Longer codes win over shorter ones, so "ks" is one vowel
    // and not k followed by an unknown s.
    Show(R"({"name": "Label", "Text": {"font": {"faces": [{"file": "NotoSansDevanagari-Bold.ttf"}], "legacyCodes": {
        "d": "क", "L": "स्", "r": "त", "k": "ा", "ks": "ो", "f": "ि", "Z": "र्", "j": "र", "~": "्", "z": "्र"}}}})");
    const std::pair<const char*, const char*> cases[] = {
        {"fd", "कि"},     {"dks dk", "को का"}, {"fLrd", "स्तिक"}, {"rdZ", "तर्क"},   {"rdksZ", "तर्को"},
        {"rfdZ", "तर्कि"}, {"fdz", "क्रि"},      {"j~d", "र्क"},    {"dLrZ", "कर्स्त"}, {"f", "ि"},
    };
    for (const auto& [codes, hindi] : cases) {
        The<Text>("Label").SetText(codes);
        EXPECT_EQ(The<Text>("Label").ShownText(), hindi) << codes;
    }
}

TEST_F(UiText, BreaksLinesWhereAReaderWould) {
    const auto lines = [](std::string_view text, std::string_view widest) {
        const ShapedText shaped = Shape(text);
        std::vector<std::string> result;
        // The limit is the measured width of the widest text plus 0.1, so that rounding cannot
        // break a line that just fits. The texts are ASCII, so character and byte positions agree
        // in substr.
        for (const TextLine& line : BreakLines(shaped, BreakLines(Shape(widest), 100).width + 0.1f).lines)
            result.emplace_back(text.substr(line.begin, line.end - line.begin));
        return result;
    };
    // Spaces at a break belong to neither line, and a line break at the very end opens one more
    // empty line. A hyphen ends a line even where the next letter would still fit. A word is split
    // only when it is too long for a line, and each line takes at least one character even with no
    // width.
    EXPECT_THAT(lines("on on  on on", "on on"), ElementsAre("on on", "on on"));
    EXPECT_THAT(lines("on\n\non\n", "on on"), ElementsAre("on", "", "on", ""));
    EXPECT_THAT(lines("no-one", "no-o"), ElementsAre("no-", "one"));
    EXPECT_THAT(lines("ooooo", "oo"), ElementsAre("oo", "oo", "o"));
    EXPECT_THAT(lines("oo", ""), ElementsAre("o", "o"));
}

TEST_F(UiText, ShrinksToFitRatherThanSplitAWord) {
    Show(R"({"name": "Label", "Text": {"text": "CONGRATULATIONS", "size": 100, "minSize": 20}})");
    auto& label = The<Text>("Label");
    const float width = label.Measure().x;
    EXPECT_EQ(label.FittedFontSize({width, 100}), 100);
    // Half the width gives about half the size, although the height has room for the word in two
    // pieces. The next case is limited by the height instead, and with no room at all the size
    // stops at the minimum of 20.
    EXPECT_NEAR(label.FittedFontSize({width / 2, 1000}), 49, 1.1);
    EXPECT_NEAR(label.FittedFontSize({width, 50}), 49, 1.1);
    EXPECT_EQ(label.FittedFontSize({0, 0}), 20);
    label.SetBestFit(false);
    EXPECT_EQ(label.FittedFontSize({0, 0}), 100);
}

TEST_F(UiText, AFullAtlasStartsAnotherPage) {
    GlyphAtlas atlas;
    // A weak pointer does not keep the page alive, so if it is still valid after the loop, the
    // atlas itself has held on to the full page.
    const std::weak_ptr<const Texture> first = atlas.Page()->weak_from_this();
    const ShapedGlyph glyph = Shape("W").glyphs.front();
    // A hundred sizes of one large letter are more than a page can hold, which forces a new one.
    for (int size = 300; size < 400; ++size) {
        const Rect texels = atlas.Glyph(*glyph.face, glyph.id, size, 0).texels;
        // The page is asked for again after each glyph, since adding that glyph may have started a
        // new one. The extra parentheses keep the macro from splitting its argument at the commas.
        EXPECT_TRUE((Rect{{0, 0}, {atlas.Page()->Width(), atlas.Page()->Height()}}.Contains(texels.max)));
    }
    ASSERT_FALSE(first.expired()) << "quads of this picture still point at it";
    EXPECT_NE(first.lock().get(), atlas.Page());
}

}  // namespace
