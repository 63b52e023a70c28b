/*
 * Walks the glyphs of a line with a pen and appends textured quads for one coat at a time. The
 * caller's order of Paint() calls is the order of the vertices. Glyphs are rasterised at a size
 * from a short list and scaled to the text's own, so positions are in the text's units and atlas
 * entries in pixels.
 */
#include "engine/ui/text/text_painter.h"

#include <cmath>

#include "engine/ui/quads.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

// In em, down from the baseline.
constexpr float kUnderlineTop = 0.13f;
constexpr float kUnderlineBottom = 0.2f;
constexpr float kWidestOutline = 0.5f;  // em

// A few sizes serve all, so that a text that grows or shrinks does not flood the atlas.
int RasterSize(float pixelsPerEm) {
    for (const int size : {24, 32, 44, 60, 80, 108, 144, 192})
        if (pixelsPerEm <= static_cast<float>(size) * 1.05f) return size;
    return 256;
}

}  // namespace

TextPainter::TextPainter(GlyphAtlas& atlas, const ShapedText& shaped, float size, float pixelsPerUnit, bool underline)
    : _atlas(atlas),
      _shaped(shaped),
      _size(size),
      _pixelsPerEm(RasterSize(size * pixelsPerUnit)),
      _underline(underline) {}

void TextPainter::Paint(const TextLine& line, Vec2 start, const TextCoat& coat) {
    Vec2 pen = start + coat.offset;
    for (const ShapedGlyph& glyph : std::span(_shaped.glyphs).subspan(line.begin, line.end - line.begin)) {
        const CharacterStyle& style = _shaped.text.styles[glyph.cluster];
        const bool marked = coat.usesMarkupColors && style.color;
        // The markup's alpha is multiplied by the coat's, so marked letters fade along with the
        // rest.
        const Color color = marked ? style.color->WithAlpha(style.color->a * coat.color.a) : coat.color;
        PaintGlyph(glyph, pen, coat.outline, color);
        if (_underline || style.underline) PaintUnderline(glyph, pen, coat.outline, color);
        pen.x += glyph.advance * _size;
    }
}

void TextPainter::PaintGlyph(const ShapedGlyph& glyph, Vec2 pen, float outline, Color color) {
    const float unitsPerPixel = _size / static_cast<float>(_pixelsPerEm);
    // Rounded to half pixels because the outline is part of the atlas key, so near widths share a
    // picture. At size 20 on a 44 pixel raster, an outline of 1 is 2.2 pixels and becomes 2.
    const float outlinePixels = std::round(2 * std::min(outline, kWidestOutline * _size) / unitsPerPixel) / 2;
    const GlyphAtlas::Entry entry = _atlas.Glyph(*glyph.face, glyph.id, _pixelsPerEm, outlinePixels);
    // A glyph without a picture adds no quad; Paint() still moves the pen past it.
    if (entry.bounds.IsEmpty()) return;
    const Vec2 origin = pen + glyph.offset * _size;
    const Rect quad{origin + entry.bounds.min * unitsPerPixel, origin + entry.bounds.max * unitsPerPixel};
    AppendQuad(_vertices, quad, entry.texels, color);
}

void TextPainter::PaintUnderline(const ShapedGlyph& glyph, Vec2 pen, float outline, Color color) {
    // As wide as the glyph's advance, so the bars of neighbours meet in one line.
    const Rect bar{pen + Vec2(0, -kUnderlineBottom) * _size - outline,
                   pen + Vec2(glyph.advance, -kUnderlineTop) * _size + outline};
    AppendQuad(_vertices, bar, {_atlas.SolidTexel(), _atlas.SolidTexel()}, color);
}

}  // namespace engine
