#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/text_block.h"

namespace engine {

// An unlit picture in its object's xy plane, out in the world.
class WorldGraphic : public Component, public IDrawable {
public:
    static void Describe(Fields<WorldGraphic>& fields);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

protected:
    // How it is placed among the rest of the world.
    FlatStyle Placing() const { return {.order = _order, .overScene = _overScene}; }

private:
    Color _color;
    int _order = 0;           // higher is drawn later, whatever the distance
    bool _overScene = false;  // over everything in the world, whatever stands before it
};

// A sprite in the world, a metre to every 100 of its units unless it is given a width or a size.
class SpriteRenderer : public WorldGraphic {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Vec2 Size() const;  // metres

    void Draw(DrawList& list) override;

private:
    Sprite _sprite;
    std::optional<Vec2> _size;
    std::optional<float> _width;  // the height follows
    Vec2 _pivot{0.5f};
    bool _additive = false;
};

// A label in the world; its size is in metres. Without a `box` it is aligned on its object's origin.
class WorldText : public WorldGraphic, public TextBlock {
public:
    WorldText() : TextBlock(0.5f) {}
    static void Describe(Fields<WorldText>& fields);

    void Draw(DrawList& list) override;

private:
    std::optional<Vec2> _box;  // round the origin
};

}  // namespace engine
