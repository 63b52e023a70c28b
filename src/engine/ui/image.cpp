/*
 * Turns a sprite, a tint and a fill amount into textured quads for the draw list. Draw() picks the
 * sprite and the rectangle, then one of three ways to build vertices: radial, sliced or a plain
 * quad. The helpers work in fractions of a rectangle counted from the bottom left, and these are
 * flipped vertically on their way to texture coordinates.
 */
#include "engine/ui/image.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/registry.h"
#include "engine/ui/keyword.h"
#include "engine/ui/quads.h"

namespace engine {
namespace {

const Registered<Image> registered;

// The fractions of a rectangle that a straight fill covers.
Rect FilledPart(EFill fill, float amount) {
    switch (fill) {
        case EFill::Right: return {{1 - amount, 0}, {1, 1}};
        case EFill::Top: return {{0, 1 - amount}, {1, 1}};
        case EFill::Bottom: return {{0, 0}, {1, amount}};
        // Left, and also the radial fills, for which Draw() does not use the result.
        default: return {{0, 0}, {amount, 1}};
    }
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {PointAt(rect, fractions.min), PointAt(rect, fractions.max)};
}

// Textures count from the top.
Rect ToUv(const Rect& fractions) {
    // The bottom quarter, 0 to 0.25 in height, becomes 0.75 to 1 in the texture.
    return {{fractions.min.x, 1 - fractions.max.y}, {fractions.max.x, 1 - fractions.min.y}};
}

Rect KeepProportions(const Rect& area, Vec2 size) {
    // A 50 x 200 sprite in a 100 x 100 area has scales 2 and 0.5; the smaller gives 25 x 100,
    // centred.
    const Vec2 scales = area.Size() / size;
    return Aligned(area, size * std::min(scales.x, scales.y), Vec2(0.5f));
}

// On each axis, how far the borders must shrink to fit.
Vec2 BorderRoom(const Rect& rect, Vec2 borders) {
    // The lower bound avoids dividing by a missing border, and the cap at 1 keeps borders from
    // growing.
    return glm::min(rect.Size() / glm::max(borders, 1e-3f), 1.0f);
}

// A partly filled bar is made shorter rather than cut, so that it keeps both its ends.
void AppendSliced(std::vector<FlatVertex>& vertices, const Sprite& sprite, const Rect& whole, const Rect& rect,
                  float borderScale, Color color) {
    const Insets border = sprite.Border();
    // Borders first shrink evenly to fit the whole rectangle, then on each axis to fit the filled
    // part. With borders of 40 in total, a bar 100 wide keeps them in full, but filled to 20 it
    // draws them at half width.
    const Vec2 room = BorderRoom(whole, border.Total() * borderScale);
    const float evenScale = borderScale * std::min(room.x, room.y);
    const Vec2 scale = evenScale * BorderRoom(rect, border.Total() * evenScale);
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    const std::array<Vec2, 4> lines{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array<Vec2, 4> cuts{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& grid, int x, int y) {
        return Rect{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
    };
    // Cells without area, such as those of a missing border, are skipped.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (!cell(lines, x, y).IsEmpty()) AppendQuad(vertices, cell(lines, x, y), ToUv(cell(cuts, x, y)), color);
}

// A quad for each quarter that is begun: the middle, two points on the edge and the corner between them.
void AppendRadial(std::vector<FlatVertex>& vertices, const Rect& rect, float turns, Color color) {
    const auto add = [&](Vec2 at) { vertices.push_back({{PointAt(rect, at), 0}, {at.x, 1 - at.y}, color}); };
    const auto addOnEdge = [&](float turn) {
        // Stops at the filled amount and takes the sign of `turns`, so a negative one runs
        // anticlockwise. At 0.3 turns the second quad has edge points at 0.25, 0.3 and 0.3.
        const float angle = std::copysign(std::min(turn, std::abs(turns)), turns) * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the square: an
        // eighth of a turn lands on the corner (1, 1).
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (const float start : {0.0f, 0.25f, 0.5f, 0.75f}) {
        if (start >= std::abs(turns)) return;
        add(Vec2(0.5f));
        for (const float step : {0.0f, 0.125f, 0.25f}) addOnEdge(start + step);
    }
}

}  // namespace

void Read(const AssetNode& node, EFill& value) {
    value = ReadKeyword<EFill>(node);
}

void Image::Describe(Fields<Image>& fields) {
    fields.Base<Graphic>()
        .Add("sprite", &Image::_sprite)
        .Add("fill", &Image::_fill)
        .Add("fillAmount", &Image::_fillAmount)
        .Add("borderScale", &Image::_borderScale)
        .Add("stretch", &Image::_stretch)
        .Add("additive", &Image::_additive);
}

const Sprite& Image::ShownSprite() const {
    // An override beats the sprite for the control's state, which beats the image's own.
    if (_overrideSprite) return _overrideSprite;
    return _stateSprite ? _stateSprite : _sprite;
}

void Image::SetStateLook(Color tint, Sprite sprite) {
    _stateTint = tint;
    _stateSprite = std::move(sprite);
}

void Image::Draw(DrawList& list) {
    const Sprite& sprite = ShownSprite();
    const Color color = GetColor() * _stateTint;
    Rect rect = Transform().LocalRect();
    if (rect.IsEmpty() || color.a <= 0 || _fillAmount <= 0) return;
    // Done before the fill is applied, so that the fill counts from the edges of the visible
    // picture.
    if (sprite && !sprite.IsSliced() && !_stretch) rect = KeepProportions(rect, sprite.Size());

    std::vector<FlatVertex> vertices;
    const Rect part = FilledPart(_fill, _fillAmount);
    if (_fill == EFill::Clockwise || _fill == EFill::Anticlockwise)
        AppendRadial(vertices, rect, _fill == EFill::Clockwise ? _fillAmount : -_fillAmount, color);
    else if (sprite.IsSliced())
        AppendSliced(vertices, sprite, rect, PartOf(rect, part), _borderScale, color);
    else
        AppendQuad(vertices, PartOf(rect, part), ToUv(part), color);
    list.AddQuads(vertices, {sprite.Picture(), _additive ? EBlend::Additive : EBlend::Alpha}, Object().WorldMatrix());
}

}  // namespace engine
