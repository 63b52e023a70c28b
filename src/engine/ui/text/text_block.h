#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/scene/assets.h"
#include "engine/ui/geometry.h"

namespace engine {

template <class T>
class Fields;
class DrawList;
class Font;

// A text with its look, set into a box: what the labels on a canvas and in the world share. Lengths are in the units
// of the box. Nothing is shaped until it is measured or drawn, so a label may change every frame.
class TextBlock {
public:
    static void Describe(Fields<TextBlock>& fields);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    // The characters that are drawn: without markup, and with a mark for each one that is broken or in no face.
    std::string ShownText() const;
    // Off unless asked for, so that a name from outside the game is never read as markup.
    void SetMarkup(bool markup);
    // None is the default font.
    void SetFont(Asset<Font> font);

    // With best fit, this is the largest size.
    float FontSize() const { return _size; }
    void SetFontSize(float size);
    void SetBestFit(bool bestFit);
    // Without wrapping, lines end only at line feeds.
    void SetWrap(bool wrap);
    EAlign Align() const { return _align; }
    void SetAlign(EAlign align) { _align = align; }
    bool IsUnderlined() const { return _underline; }
    void SetUnderlined(bool underlined) { _underline = underlined; }
    float OutlineWidth() const { return _outline; }
    Color OutlineColor() const { return _outlineColor; }
    void SetOutline(float width, Color color);

    // The size at the full font size, with lines no longer than `maxWidth` when it wraps.
    Vec2 Measure(float maxWidth = std::numeric_limits<float>::infinity()) const;
    // What best fit leaves of the font size in a box of that size.
    float FittedFontSize(Vec2 boxSize) const;
    // The foot of a caret after the last character.
    Vec2 EndOfText(const Rect& box) const;

protected:
    explicit TextBlock(float size);
    virtual ~TextBlock();

    // The text needs another amount of room.
    virtual void OnMeasureChanged() {}
    // Of `placing`, the order and whether it lies over the scene count; the rest is the text's own.
    void DrawText(DrawList& list, const Rect& box, Color color, const Mat4& world, FlatStyle placing = {}) const;

private:
    struct Layout;

    template <class T>
    void Change(T& member, T value);
    Layout& Shaped() const;
    const Layout& Arranged(Vec2 boxSize) const;

    std::string _text;
    Asset<Font> _font;
    float _size;
    float _minSize = 0;      // 0: two fifths of the size
    float _lineSpacing = 1;  // times the font's own
    EAlign _align = EAlign::Center;
    bool _bestFit = true;
    bool _wrap = true;
    bool _markup = false;
    bool _upperCase = false;
    bool _underline = false;
    float _outline = 0;
    Color _outlineColor = kBlack;
    Vec2 _shadow{0};                    // offset of a copy behind the text
    std::optional<Color> _shadowColor;  // by default the outline's

    mutable std::unique_ptr<Layout> _layout;
};

}  // namespace engine
