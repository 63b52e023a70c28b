/*
 * Packs glyph pictures into rows on a texture page and remembers where each one lies. Glyph looks
 * in _entries first; on a miss it rasterises, grows the outline if asked, and lets Place find
 * room. Place starts a new row, makes the page taller or calls StartPage, which empties _entries,
 * so entries found earlier belong to a page that may no longer be the current one.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/text/font_face.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kFirstHeight = 256;
constexpr int kGap = 6;     // keeps neighbours out of a glyph that is drawn small
constexpr int kFringe = 2;  // clear texels drawn round a glyph, so that filtering does not cut its edge
constexpr int kSolidSize = 16;

// A texture's coverage from 0 to 1, which is 0 outside it.
float CoverageAt(const Texture& picture, int x, int y) {
    const bool inside = x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height();
    return inside ? static_cast<float>(picture.Pixels()[y * picture.Width() + x]) / 255 : 0;
}

void StampDisc(Texture& picture, glm::ivec2 center, float radius, int reach) {
    const auto pixels = picture.EditPixels();
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Full inside, fading over the last texel: with a radius of 3, a distance of 2.5 gives
            // 0.5.
            const float coverage = std::clamp(radius - std::sqrt(static_cast<float>(x * x + y * y)), 0.0f, 1.0f);
            // There is no bounds check: the centre must lie at least `reach` from every side,
            // which the border added in Grow ensures.
            std::uint8_t& pixel = pixels[(center.y + y) * picture.Width() + center.x + x];
            // The maximum lets discs overlap without wiping out each other or the glyph.
            pixel = std::max(pixel, static_cast<std::uint8_t>(coverage * 255));
        }
    }
}

// Rolls a disc along the glyph's edge. Stroking the curves instead leaves holes where narrow counters close.
GlyphPicture Grow(const GlyphPicture& glyph, float radius) {
    const Texture& source = glyph.coverage;
    const int reach = static_cast<int>(std::ceil(radius));
    Texture grown(source.Width() + 2 * reach, source.Height() + 2 * reach, Texture::Format::Coverage);
    grown.Paste(source, reach, reach);
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            const float coverage = CoverageAt(source, x, y);
            const float least = std::min({CoverageAt(source, x - 1, y), CoverageAt(source, x + 1, y),
                                          CoverageAt(source, x, y - 1), CoverageAt(source, x, y + 1)});
            // Only edge texels are stamped, as discs inside would add nothing. Ink at the
            // picture's border counts as edge, since coverage outside is 0. A faint texel reaches
            // less far: with a radius of 2 and a coverage of 0.5, a texel 2 away gets 0.5.
            if (coverage > 0.1f && least < 1) StampDisc(grown, {x + reach, y + reach}, radius + coverage, reach);
        }
    }
    // The y axis points up here, so the corner moves left and up.
    return {std::move(grown), glyph.topLeft + glm::ivec2(-reach, reach)};
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    StartPage();
}

void GlyphAtlas::StartPage() {
    // The old coordinates mean nothing on the new page.
    _entries.clear();
    if (_page) _fullPages.push_back(_page);
    _page = std::make_shared<Texture>(kPageSize, kFirstHeight, Texture::Format::Coverage);
    _cursor = glm::ivec2(kGap);
    _rowHeight = 0;
    Texture solid(kSolidSize, kSolidSize, Texture::Format::Coverage);
    std::ranges::fill(solid.EditPixels(), 255);
    // Must be the first thing placed, since SolidTexel counts on finding it at the first corner.
    Place(solid);
}

Vec2 GlyphAtlas::SolidTexel() const {
    // 6 + 8 = 14, the middle of the square that spans 6 to 22, so filtering there meets only full
    // coverage.
    return Vec2(kGap + kSolidSize / 2);
}

glm::ivec2 GlyphAtlas::Place(const Texture& picture) {
    // At x = 2000 a picture 50 wide would need 2056, so it starts the next row, below the tallest
    // picture of this one.
    if (_cursor.x + picture.Width() + kGap > kPageSize) {
        _cursor = {kGap, _cursor.y + _rowHeight + kGap};
        _rowHeight = 0;
    }
    if (_cursor.y + picture.Height() + kGap > kPageSize) StartPage();
    while (_cursor.y + picture.Height() + kGap > _page->Height()) _page->Resize(kPageSize, _page->Height() * 2);

    // Read only now, because a new row or page has moved the cursor.
    const glm::ivec2 corner = _cursor;
    _page->Paste(picture, corner.x, corner.y);
    _cursor.x += picture.Width() + kGap;
    _rowHeight = std::max(_rowHeight, picture.Height());
    return corner;
}

GlyphAtlas::Entry GlyphAtlas::Glyph(const FontFace& face, std::uint32_t glyph, int pixelsPerEm, float outline) {
    const std::tuple key(&face, glyph, pixelsPerEm, outline);
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;

    GlyphPicture picture = face.Rasterise(glyph, pixelsPerEm);
    // Stores an empty entry, so a space is not rasterised again each time.
    if (picture.coverage.Pixels().empty()) return _entries[key];
    if (outline > 0) picture = Grow(picture, outline);
    // The entry takes in the fringe, which lies within the clear gap round the picture.
    const glm::ivec2 corner = Place(picture.coverage) - kFringe;
    const glm::ivec2 size = glm::ivec2(picture.coverage.Width(), picture.coverage.Height()) + 2 * kFringe;
    // A picture of 8 by 12 with its top left at (1, 10) becomes 12 by 16 with its bottom left at
    // (-1, -4), so its top is at 12.
    const glm::ivec2 bottomLeft = picture.topLeft + glm::ivec2(-kFringe, kFringe - size.y);
    // Stored after Place, which may have emptied the map.
    return _entries[key] = {{bottomLeft, bottomLeft + size}, {corner, corner + size}};
}

}  // namespace engine
