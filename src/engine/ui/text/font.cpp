/*
 * Turns a text into glyphs using an ordered list of faces. Validate fills _faces and _legacy from
 * the described fields and must run before Shape, which relies on there being a first face. Shape
 * decodes legacy codes, lets ChooseFaces pick a face for each character, and passes runs of one
 * face to the shaper.
 */
#include "engine/ui/text/font.h"

#include <hb.h>
#include <utf8proc.h>

#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<Font> registered;

utf8proc_category_t CategoryOf(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool IsMark(char32_t character) {
    const utf8proc_category_t category = CategoryOf(character);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC;
}

// Joiners, direction marks and the like: the shaper hides them whether or not the face has them.
bool IsUnseen(char32_t character) {
    // The variation selectors are named by range because their category is that of marks.
    return CategoryOf(character) == UTF8PROC_CATEGORY_CF || (character >= U'\uFE00' && character <= U'\uFE0F');
}

// What the shaper must not see: it would turn right-to-left scripts round and join them a second time.
bool IsSetAsItIs(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    return character == U'\n' || script == HB_SCRIPT_ARABIC || script == HB_SCRIPT_HEBREW;
}

}  // namespace

void Font::FaceSettings::Describe(Fields<FaceSettings>& fields) {
    fields.Add("file", &FaceSettings::file).Add("embolden", &FaceSettings::embolden).Add("scale", &FaceSettings::scale);
}

void Font::Describe(Fields<Font>& fields) {
    fields.Add("faces", &Font::_faceSettings)
        .Add("legacyCodes", &Font::_legacyCodes)
        .Add("lineHeight", &Font::_lineHeight)
        .Add("capHeight", &Font::_capHeight);
}

void Font::Validate(const AssetNode& node) {
    if (_faceSettings.empty()) node.Fail("a font needs at least one face");
    for (const FaceSettings& face : _faceSettings) {
        const auto file = Assets::FindFile("fonts/" + face.file);
        if (!file) node.Fail(fmt::format("there is no font file \"{}\"", face.file));
        // The pointers stay good, as shared faces are never removed.
        _faces.push_back(&FontFace::Shared(*file, face.embolden, face.scale));
    }
    for (const auto& [code, meaning] : _legacyCodes) _legacy.Add(code, meaning);
}

Asset<Font> Font::Default() {
    return Assets::Load<Font>("fonts/default");
}

const FontFace* Font::FaceFor(char32_t character) const {
    // The order of the faces is their priority. The search stops at the first match, so later
    // files need not be opened.
    const auto found = std::ranges::find_if(_faces, [&](const FontFace* face) { return face->Has(character); });
    return found == _faces.end() ? nullptr : *found;
}

std::vector<const FontFace*> Font::ChooseFaces(std::u32string& text) const {
    // One face for each character at the same index. Characters are replaced one for one, never
    // added or removed, so indices into the text hold.
    std::vector<const FontFace*> faces;
    for (char32_t& character : text) {
        if (character == U'\t') character = U' ';
        // A zero-width space counts as unseen, so it stays with the previous face and does not
        // split a run.
        if (character == U'\r') character = U'\u200B';
        const FontFace* previous = faces.empty() ? _faces.front() : faces.back();
        // A mark keeps to the face of the character before it where it can, as the shaper can only
        // place it on its base within one run.
        const bool staysWithPrevious =
            character == U'\n' || IsUnseen(character) || (IsMark(character) && previous->Has(character));
        const FontFace* face = staysWithPrevious ? previous : FaceFor(character);
        // The character itself is overwritten, so the shaper sees the mark. If no face has that
        // either, the first face stands in.
        if (!face) face = FaceFor(character = kReplacementMark);
        faces.push_back(face ? face : _faces.front());
    }
    return faces;
}

ShapedText Font::Shape(RichText text) const {
    ShapedText shaped{_legacy.IsEmpty() ? std::move(text) : _legacy.Decode(text)};
    std::u32string& characters = shaped.text.characters;
    const std::vector<const FontFace*> faces = ChooseFaces(characters);
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        end = begin + 1;
        if (IsSetAsItIs(characters[begin])) {
            // Each of these gets exactly one glyph, a line break included.
            shaped.glyphs.push_back(faces[begin]->Plain(characters[begin], static_cast<uint32_t>(begin)));
            continue;
        }
        while (end < characters.size() && faces[end] == faces[begin] && !IsSetAsItIs(characters[end])) ++end;
        // For "abc" with "c" in another face the runs are [0, 2) and [2, 3). The whole text is
        // passed, so clusters count from its start.
        faces[begin]->Shape(characters, begin, end, shaped.glyphs);
    }
    return shaped;
}

}  // namespace engine
