#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

class FontFace;

// One glyph of a shaped text. Lengths are in em, so shaping holds for every size.
struct ShapedGlyph {
    const FontFace* face = nullptr;
    std::uint32_t id = 0;
    std::uint32_t cluster = 0;  // index of the first character that it stands for
    float advance = 0;
    glm::vec2 offset{0};
};

struct GlyphPicture {
    Texture coverage;
    glm::ivec2 topLeft;  // pixels from the pen, y up
};

// One font file. It is opened when first asked about a character, so a fallback that no text needs costs nothing.
class FontFace {
public:
    // Fonts share their faces, which are kept for good. `embolden` thickens the strokes by that part of an em; `scale`
    // evens out faces that are drawn small or large.
    static const FontFace& Shared(const std::filesystem::path& file, float embolden, float scale);

    FontFace(std::filesystem::path file, float embolden, float scale);
    ~FontFace();

    bool Has(char32_t character) const;
    // Appends the glyphs of text[begin, end), left to right.
    void Shape(std::u32string_view text, std::size_t begin, std::size_t end, std::vector<ShapedGlyph>& glyphs) const;
    // One glyph a character, with no joining or kerning.
    ShapedGlyph Plain(char32_t character, std::uint32_t cluster) const;
    GlyphPicture Rasterise(std::uint32_t glyph, int pixelsPerEm) const;

private:
    struct Shaper;
    struct Rasteriser;

    const Shaper& OpenShaper() const;
    float Advance(int fontUnits) const;

    std::filesystem::path _file;
    float _embolden;
    float _scale;
    mutable std::unique_ptr<Shaper> _shaper;
    mutable std::unique_ptr<Rasteriser> _rasteriser;
};

}  // namespace engine
