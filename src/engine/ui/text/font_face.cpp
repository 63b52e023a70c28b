/*
 * Reads one font file through two libraries: HarfBuzz finds and places glyphs, FreeType draws
 * them. Each opens the file on first need and stays open with the face. Shape and Plain return
 * glyph ids with lengths in em, and Rasterise takes such an id with a size in pixels, so one
 * shaping serves all sizes.
 */
#include "engine/ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace engine {
namespace {

// The release function is part of the type, so a handle needs no stored deleter.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

GlyphPicture CopyPicture(const FT_GlyphSlotRec& slot) {
    const int width = static_cast<int>(slot.bitmap.width);
    const int height = static_cast<int>(slot.bitmap.rows);
    GlyphPicture picture{Texture(width, height, Texture::Format::Coverage), {slot.bitmap_left, slot.bitmap_top}};
    const auto pixels = picture.coverage.EditPixels();
    // Row by row, because the pitch counts bytes from row to row and may be more than the width.
    // The copy is needed as FreeType reuses the slot for the next glyph.
    for (std::ptrdiff_t row = 0; row < height; ++row)
        std::copy_n(slot.bitmap.buffer + row * slot.bitmap.pitch, width, pixels.begin() + row * width);
    return picture;
}

}  // namespace

struct FontFace::Shaper {
    explicit Shaper(const std::filesystem::path& file) {
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(file.c_str()));
        if (!blob) throw std::runtime_error("cannot read the font file " + file.string());
        const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        // The font holds its own reference to the face, and the face to the blob, so both local
        // handles may go at the end of the constructor.
        font.reset(hb_font_create(face.get()));
        unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
    }

    Handle<hb_font_t, hb_font_destroy> font;
    float unitsPerEm;
};

struct FontFace::Rasteriser {
    explicit Rasteriser(const std::filesystem::path& file) {
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0) throw std::runtime_error("cannot start the glyph rasteriser");
        // Owned before the face is opened, so a throw below still releases the library.
        library.reset(newLibrary);
        FT_Face newFace = nullptr;
        if (FT_New_Face(newLibrary, file.c_str(), 0, &newFace) != 0)
            throw std::runtime_error("cannot read the font file " + file.string());
        face.reset(newFace);
    }

    // Must stay above the face: members are destroyed in reverse order, and closing the library
    // first would close the face with it and leave the handle to close it again.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec_, FT_Done_Face> face;
};

const FontFace& FontFace::Shared(const std::filesystem::path& file, float embolden, float scale) {
    static std::map<std::tuple<std::filesystem::path, float, float>, FontFace> faces;
    // Builds a face only for a new combination. A std::map does not move its elements, so the
    // references handed out stay good.
    return faces.try_emplace({file, embolden, scale}, file, embolden, scale).first->second;
}

FontFace::FontFace(std::filesystem::path file, float embolden, float scale)
    : _file(std::move(file)), _embolden(embolden), _scale(scale) {}

// Defined here because the unique pointers need the complete Shaper and Rasteriser to delete them.
FontFace::~FontFace() = default;

const FontFace::Shaper& FontFace::OpenShaper() const {
    if (!_shaper) _shaper = std::make_unique<Shaper>(_file);
    return *_shaper;
}

bool FontFace::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(OpenShaper().font.get(), character, &glyph) != 0;
}

// Marks have no advance and gain none from thickening.
float FontFace::Advance(int fontUnits) const {
    // 600 units of 1000 with a scale of 1 and an embolden of 0.02 give 0.62 em: thicker strokes
    // make the glyph wider by that much.
    return fontUnits == 0 ? 0 : static_cast<float>(fontUnits) * _scale / OpenShaper().unitsPerEm + _embolden;
}

void FontFace::Shape(std::u32string_view text, std::size_t begin, std::size_t end,
                     std::vector<ShapedGlyph>& glyphs) const {
    const Handle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The index in the whole text becomes the cluster, which leads from a glyph back to its
    // character.
    for (std::size_t i = begin; i < end; ++i) hb_buffer_add(buffer.get(), text[i], static_cast<unsigned>(i));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would come from the process's locale and layout would differ between machines.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in only what is still unset, here the script; the direction and language above must be
    // set before it.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(OpenShaper().font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float toEm = _scale / OpenShaper().unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        // Offsets are scaled but gain nothing from thickening, which widens only the advance.
        const glm::vec2 offset(positions[i].x_offset, positions[i].y_offset);
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, Advance(positions[i].x_advance), offset * toEm});
    }
}

ShapedGlyph FontFace::Plain(char32_t character, std::uint32_t cluster) const {
    hb_font_t* font = OpenShaper().font.get();
    hb_codepoint_t glyph = 0;
    // If the face lacks the character the id stays 0, the font's glyph for missing characters.
    hb_font_get_nominal_glyph(font, character, &glyph);
    return {this, glyph, cluster, Advance(hb_font_get_glyph_h_advance(font, glyph))};
}

GlyphPicture FontFace::Rasterise(std::uint32_t glyph, int pixelsPerEm) const {
    if (!_rasteriser) _rasteriser = std::make_unique<Rasteriser>(_file);
    FT_Face face = _rasteriser->face.get();
    const auto em = static_cast<float>(pixelsPerEm);
    // Returned on any failure below; the atlas takes an empty picture as a glyph with nothing to
    // draw.
    const GlyphPicture nothing{Texture(0, 0, Texture::Format::Coverage), {0, 0}};
    // At 72 dots an inch a point is a pixel, so the size is in pixels per em. The width of 0 means
    // the same as the height.
    if (FT_Set_Char_Size(face, 0, ToFixed(em * _scale), 72, 72) != 0) return nothing;
    // Hinting would fit the shape to the pixel grid, away from the advances that were measured in
    // em. Embedded bitmaps have no outline to thicken.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nothing;

    // Thickening grows a glyph to the right and upward; half of that is taken back to keep it on its line.
    const FT_Pos thickening = ToFixed(em * _embolden);
    FT_Outline_Embolden(&face->glyph->outline, thickening);
    // At 100 pixels per em an embolden of 0.04 is 4 pixels, or 256 here, and the glyph moves down
    // by 2.
    FT_Outline_Translate(&face->glyph->outline, 0, -thickening / 2);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? CopyPicture(*face->glyph) : nothing;
}

}  // namespace engine
