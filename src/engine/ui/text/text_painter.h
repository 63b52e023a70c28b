#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class GlyphAtlas;

// One layer of a text: its shadow, its outline or its letters.
struct TextCoat {
    Color color;
    float outline = 0;  // grown by this much all round
    Vec2 offset{0};
    bool usesMarkupColors = false;
};

// Turns lines of glyphs into quads on the atlas.
class TextPainter {
public:
    // `size` is the em in the text's units; `pixelsPerUnit` chooses how finely the glyphs are rasterised.
    TextPainter(GlyphAtlas& atlas, const ShapedText& shaped, float size, float pixelsPerUnit, bool underline);

    // `start` is the left end of the baseline.
    void Paint(const TextLine& line, Vec2 start, const TextCoat& coat);
    std::span<const FlatVertex> Vertices() const { return _vertices; }

private:
    void PaintGlyph(const ShapedGlyph& glyph, Vec2 pen, float outline, Color color);
    void PaintUnderline(const ShapedGlyph& glyph, Vec2 pen, float outline, Color color);

    GlyphAtlas& _atlas;
    const ShapedText& _shaped;
    float _size;
    int _pixelsPerEm;
    bool _underline;
    std::vector<FlatVertex> _vertices;
};

}  // namespace engine
