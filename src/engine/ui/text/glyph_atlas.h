#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/engine.h"

namespace engine {

class FontFace;
class Texture;

// The pictures of the glyphs that have been drawn, on one texture that grows as it fills.
class GlyphAtlas : public System {
public:
    struct Entry {
        Rect bounds;  // pixels from the pen
        Rect texels;  // min is the top-left corner
    };

    GlyphAtlas();
    void Run(EPhase) override { _fullPages.clear(); }

    // `outline` grows the glyph by that many pixels all round.
    Entry Glyph(const FontFace& face, std::uint32_t glyph, int pixelsPerEm, float outline);
    // The middle of a solid patch, for lines.
    Vec2 SolidTexel() const;
    // A full page is replaced by an empty one. Entries hold for the page that was current when they were given.
    const Texture* Page() const { return _page.get(); }

private:
    void StartPage();
    glm::ivec2 Place(const Texture& picture);

    std::map<std::tuple<const FontFace*, std::uint32_t, int, float>, Entry> _entries;
    std::shared_ptr<Texture> _page;
    std::vector<std::shared_ptr<Texture>> _fullPages;  // the picture that is being drawn may still use them
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
};

}  // namespace engine
