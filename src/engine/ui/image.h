#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

// Where a partly filled image grows from. The radial ones start at the top.
enum class EFill { Left, Right, Top, Bottom, Clockwise, Anticlockwise };

void Read(const AssetNode& node, EFill& value);

// A sprite, or without one a plain rectangle. A sprite with a border is sliced to the rectangle; any other keeps its
// proportions inside it unless `stretch` is set. It stops touches unless `raycast` is off.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}
    static void Describe(Fields<Image>& fields);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    // Shown in place of the sprite until it is set to none.
    void SetOverrideSprite(Sprite sprite) { _overrideSprite = std::move(sprite); }
    const Sprite& ShownSprite() const;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    // For controls: how their state shows, without touching the image's own colour and sprite.
    void SetStateLook(Color tint, Sprite sprite);

    void Draw(DrawList& list) override;

private:
    Sprite _sprite;
    EFill _fill = EFill::Left;
    float _fillAmount = 1;
    float _borderScale = 1;
    bool _stretch = false;
    bool _additive = false;

    Sprite _overrideSprite;
    Sprite _stateSprite;
    Color _stateTint;
};

}  // namespace engine
