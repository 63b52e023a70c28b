/*
 * Draws sprites and labels in the world. Each Draw lays out a flat rectangle round the object's
 * origin, then hands it to the draw list with the colour, the object's world matrix and the order
 * settings from Placing.
 */
#include "engine/ui/world_graphics.h"

#include "engine/scene/registry.h"
#include "engine/ui/quads.h"

namespace engine {
namespace {

const Registered<SpriteRenderer, WorldText> registered;

constexpr float kSpriteUnitsPerMetre = 100;

}  // namespace

void WorldGraphic::Describe(Fields<WorldGraphic>& fields) {
    fields.Add("color", &WorldGraphic::_color)
        .Add("order", &WorldGraphic::_order)
        .Add("overScene", &WorldGraphic::_overScene);
}

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<WorldGraphic>()
        .Add("sprite", &SpriteRenderer::_sprite)
        .Add("size", &SpriteRenderer::_size)
        .Add("width", &SpriteRenderer::_width)
        .Add("pivot", &SpriteRenderer::_pivot)
        .Add("additive", &SpriteRenderer::_additive);
}

// An explicit size wins, then a width, then the natural size. A 200 by 100 sprite is naturally 2
// by 1 metres; a width of 3 scales it by 1.5 to 3 by 1.5. Without a sprite the natural size is one
// metre square.
Vec2 SpriteRenderer::Size() const {
    if (_size) return *_size;
    const Vec2 natural = _sprite ? _sprite.Size() / kSpriteUnitsPerMetre : Vec2(1);
    return _width ? natural * (*_width / natural.x) : natural;
}

void SpriteRenderer::Draw(DrawList& list) {
    std::vector<FlatVertex> vertices;
    AppendQuad(vertices, Aligned({}, Size(), _pivot), kWholeTexture, GetColor());
    FlatStyle style = Placing();
    style.texture = _sprite.Picture();
    style.blend = _additive ? EBlend::Additive : EBlend::Alpha;
    list.AddQuads(vertices, style, Object().WorldMatrix());
}

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Base<WorldGraphic>().Base<TextBlock>().Add("box", &WorldText::_box);
}

void WorldText::Draw(DrawList& list) {
    // A given box is centred on the origin. Otherwise the box is just the measured text, and the
    // alignment serves as its pivot.
    const Rect box = _box ? Aligned({}, *_box, Vec2(0.5f)) : Aligned({}, Measure(), Fraction(Align()));
    DrawText(list, box, GetColor(), Object().WorldMatrix(), Placing());
}

}  // namespace engine
