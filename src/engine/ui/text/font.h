#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/ui/text/font_face.h"
#include "engine/ui/text/legacy_encoding.h"

namespace engine {

template <class T>
class Fields;

// A text as glyphs on one endless line.
struct ShapedText {
    RichText text;
    std::vector<ShapedGlyph> glyphs;
};

// A font asset: faces that are tried in turn for each character.
//
// Characters are always set left to right as they come. Arabic and Hebrew are neither reordered nor joined: their
// texts arrive in visual order and in their presentation forms.
class Font {
public:
    static void Describe(Fields<Font>& fields);
    void Validate(const AssetNode& node);

    static Asset<Font> Default();

    // A character that no face has becomes a replacement mark.
    ShapedText Shape(RichText text) const;

    // In em.
    float LineHeight() const { return _lineHeight; }
    float CapHeight() const { return _capHeight; }

private:
    struct FaceSettings {
        static void Describe(Fields<FaceSettings>& fields);

        std::string file;
        float embolden = 0;
        float scale = 1;
    };

    const FontFace* FaceFor(char32_t character) const;
    // Replaces the characters that cannot be drawn.
    std::vector<const FontFace*> ChooseFaces(std::u32string& text) const;

    std::vector<FaceSettings> _faceSettings;
    std::map<std::string, std::string> _legacyCodes;
    float _lineHeight = 1.2f;
    float _capHeight = 0.7f;

    std::vector<const FontFace*> _faces;
    LegacyEncoding _legacy;
};

}  // namespace engine
