/*
 * Sets a text into a box and draws it, doing the costly steps late and keeping their results.
 * Shaped() builds the Layout when there is none, and Arranged() breaks it into lines for one box
 * size and remembers them for drawing, the caret and the fitted size. Measure() breaks lines
 * separately, at the full size. Setters that go through Change() drop the Layout, so the next
 * query starts again.
 */
#include "engine/ui/text/text_block.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_painter.h"
#include "engine/ui/text/unicode.h"

namespace engine {
namespace {

constexpr float kDefaultMinSize = 0.4f;  // of the size
constexpr float kShrinkStep = 0.96f;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

float PixelsPerUnit(const Camera& camera, const Mat4& world) {
    // Held at the near plane or beyond, so that HalfView() is not asked about a place behind the
    // camera.
    const float distance = std::max((camera.ViewMatrix() * world[3]).z, camera.NearPlane());
    // The length of the world's second column is the text's vertical scale. With a scale of 1, a
    // screen 1080 pixels high and a half view of 5 units, this gives 108 pixels per unit.
    return glm::length(Vec3(world[1])) * Screen::Size().y / (2 * camera.HalfView(distance).y);
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// In capitals, except a metre sign written straight after a number: "REACH 50m", never "REACH 50M".
std::u32string Capitals(std::u32string_view text) {
    // ToUpper() changes character for character, so index i means the same letter in both strings
    // and the styles still match.
    std::u32string upper = ToUpper(text);
    for (size_t i = 1; i < text.size(); ++i) {
        const bool isUnit = text[i] == U'm' && text[i - 1] >= U'0' && text[i - 1] <= U'9';
        // "5m/s" keeps its m because no letter follows it, while "50min" becomes "50MIN".
        if (isUnit && (i + 1 == text.size() || !IsAsciiLetter(text[i + 1]))) upper[i] = text[i];
    }
    return upper;
}

}  // namespace

// The shaped text, and how it was last set into a box.
struct TextBlock::Layout {
    // From the top of the first line to the bottom of the last, in em.
    float Height(const TextLines& broken) const {
        // BreakLines() returns at least one line, even for an empty text, so the subtraction
        // cannot wrap round.
        return font->LineHeight() + pitch * static_cast<float>(broken.lines.size() - 1);
    }

    // The room above the first line and below the last may be given up before the text shrinks.
    bool Fits() const {
        const Vec2 room = *boxSize / size + 1e-3f;
        // One line's height is counted as 1 em here. With a line height and pitch of 1.2, two
        // lines are 2.4 em high but pass in a room of 2.2.
        return !set.splitsWord && set.width <= room.x && Height(set) - font->LineHeight() + 1 <= room.y;
    }

    // The left end of a line's baseline. Capitals stand in the middle of their line.
    Vec2 LineStart(const Rect& box, Vec2 align, size_t line) const {
        // The block has the width of this one line but the height of them all, so lines align
        // separately across and together up and down.
        const Rect block = Aligned(box, Vec2(set.lines[line].width, Height(set)) * size, align);
        // With a line height of 1.2 and capitals of 0.7 the baseline lies 0.95 em down. The
        // capitals' middle is then 0.6 em down, half the line.
        const float drop = (font->LineHeight() + font->CapHeight()) / 2 + pitch * static_cast<float>(line);
        return {block.min.x, block.max.y - drop * size};
    }

    Asset<Font> font;
    ShapedText shaped;
    float pitch;  // em from one line to the next

    // Empty until Arranged() has run, which makes its first comparison fail.
    std::optional<Vec2> boxSize;
    float size = 0;
    TextLines set;
};

TextBlock::TextBlock(float size) : _size(size) {}

// Defined here because the unique_ptr needs the complete Layout to delete it.
TextBlock::~TextBlock() = default;

void TextBlock::Describe(Fields<TextBlock>& fields) {
    fields.Add("text", &TextBlock::_text)
        .Add("font", &TextBlock::_font)
        .Add("size", &TextBlock::_size)
        .Add("minSize", &TextBlock::_minSize)
        .Add("lineSpacing", &TextBlock::_lineSpacing)
        .Add("align", &TextBlock::_align)
        .Add("bestFit", &TextBlock::_bestFit)
        .Add("wrap", &TextBlock::_wrap)
        .Add("markup", &TextBlock::_markup)
        .Add("upperCase", &TextBlock::_upperCase)
        .Add("underline", &TextBlock::_underline)
        .Add("outline", &TextBlock::_outline)
        .Add("outlineColor", &TextBlock::_outlineColor)
        .Add("shadow", &TextBlock::_shadow)
        .Add("shadowColor", &TextBlock::_shadowColor);
}

template <class T>
void TextBlock::Change(T& member, T value) {
    // Setting the same value again keeps the layout, so repeating a text each frame costs no
    // shaping.
    if (member == value) return;
    member = std::move(value);
    // Dropped before the call below, so that an override which measures gets the new value.
    _layout.reset();
    OnMeasureChanged();
}

void TextBlock::SetText(std::string text) {
    Change(_text, std::move(text));
}

void TextBlock::SetMarkup(bool markup) {
    Change(_markup, markup);
}

void TextBlock::SetFont(Asset<Font> font) {
    Change(_font, std::move(font));
}

void TextBlock::SetFontSize(float size) {
    Change(_size, size);
}

void TextBlock::SetBestFit(bool bestFit) {
    Change(_bestFit, bestFit);
}

void TextBlock::SetWrap(bool wrap) {
    Change(_wrap, wrap);
}

void TextBlock::SetOutline(float width, Color color) {
    // Neither value affects shaping or line breaks, so the layout stays.
    _outline = width;
    _outlineColor = color;
}

std::string TextBlock::ShownText() const {
    return EncodeUtf8(Shaped().shaped.text.characters);
}

TextBlock::Layout& TextBlock::Shaped() const {
    if (_layout) return *_layout;
    RichText text = _markup ? RichText::FromMarkup(_text) : RichText::Plain(_text);
    // Done after the markup is read, since OpenTags knows its tags in lower case only.
    if (_upperCase) text.characters = Capitals(text.characters);
    const Asset<Font> font = _font ? _font : Font::Default();
    _layout = std::make_unique<Layout>(Layout{font, font->Shape(std::move(text)), font->LineHeight() * _lineSpacing});
    return *_layout;
}

const TextBlock::Layout& TextBlock::Arranged(Vec2 boxSize) const {
    Layout& layout = Shaped();
    // Stores the new box size and compares the old one in a single step; for an unchanged box the
    // lines are kept.
    if (std::exchange(layout.boxSize, boxSize) == boxSize) return layout;
    // Without best fit the smallest size is the full size, so the loop below ends after one pass.
    const float smallest = !_bestFit ? _size : _minSize > 0 ? _minSize : _size * kDefaultMinSize;
    // From 20 with no minimum set, the sizes run 20, 19.2, 18.4 and so on, and the last is exactly
    // 8. That one is taken whether it fits or not. Lines are broken anew at each size, because a
    // smaller em puts more ems into the same width.
    for (layout.size = _size;; layout.size = std::max(layout.size * kShrinkStep, smallest)) {
        layout.set = BreakLines(layout.shaped, _wrap ? boxSize.x / layout.size : kNoLimit);
        if (layout.size <= smallest || layout.Fits()) return layout;
    }
}

Vec2 TextBlock::Measure(float maxWidth) const {
    const Layout& layout = Shaped();
    // Kept in a local, so that measuring does not disturb the lines arranged for the box.
    const TextLines broken = BreakLines(layout.shaped, _wrap ? maxWidth / _size : kNoLimit);
    return Vec2(broken.width, layout.Height(broken)) * _size;
}

float TextBlock::FittedFontSize(Vec2 boxSize) const {
    return Arranged(boxSize).size;
}

Vec2 TextBlock::EndOfText(const Rect& box) const {
    const Layout& layout = Arranged(box.Size());
    Vec2 pen = layout.LineStart(box, Fraction(_align), layout.set.lines.size() - 1);
    // Runs to the last glyph rather than the line's end, so blanks typed at the end move the caret
    // although the line's width leaves them out.
    for (const ShapedGlyph& glyph : std::span(layout.shaped.glyphs).subspan(layout.set.lines.back().begin))
        pen.x += glyph.advance * layout.size;
    return pen;
}

void TextBlock::DrawText(DrawList& list, const Rect& box, Color color, const Mat4& world, FlatStyle placing) const {
    // Also keeps a size of zero away from the divisions by it below and in Arranged().
    if (_text.empty() || color.a <= 0 || _size <= 0) return;
    const Layout& layout = Arranged(box.Size());
    // The outline and the shadow shrink with the letters, and fade faster, since they show through them.
    const float shrink = layout.size / _size;
    // At a text alpha of 0.5, an opaque outline is drawn with 0.25.
    const auto behind = [&](Color own) { return own.WithAlpha(own.a * color.a * color.a); };
    std::vector<TextCoat> coats;
    // Coats are listed from back to front, and each is painted for all lines before the next
    // begins, so no outline is appended after the letters it belongs behind.
    if (_shadow != Vec2(0))
        coats.push_back({behind(_shadowColor.value_or(_outlineColor)), _outline * shrink, _shadow * shrink});
    if (_outline > 0) coats.push_back({behind(_outlineColor), _outline * shrink});
    coats.push_back({.color = color, .usesMarkupColors = true});

    GlyphAtlas& atlas = Engine::System<GlyphAtlas>();
    // When the atlas fills up half way through, the text is painted again on the new page.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const FlatStyle style{
            .texture = atlas.Page(), .uvInPixels = true, .order = placing.order, .overScene = placing.overScene};
        TextPainter painter(atlas, layout.shaped, layout.size, PixelsPerUnit(list.Viewer(), world), _underline);
        for (const TextCoat& coat : coats)
            for (size_t i = 0; i < layout.set.lines.size(); ++i)
                painter.Paint(layout.set.lines[i], layout.LineStart(box, Fraction(_align), i), coat);
        // A changed page means that some texels refer to the old one, so these quads are dropped.
        // The next attempt has a new painter with no vertices.
        if (atlas.Page() == style.texture) return list.AddQuads(painter.Vertices(), style, world);
    }
}

}  // namespace engine
