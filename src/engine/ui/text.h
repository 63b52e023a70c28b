#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_block.h"

namespace engine {

// Which sides of a rectangle follow what is in it.
enum class EFit { None, Width, Height, Both };

void Read(const AssetNode& node, EFit& value);

// A label. It is centred, wraps and shrinks to fit its rectangle unless told otherwise, and lets touches through
// unless `raycast` is set. The text and its look are in TextBlock.
class Text : public Graphic, public TextBlock {
public:
    Text() : Graphic(false), TextBlock(48) {}
    static void Describe(Fields<Text>& fields);

    void Draw(DrawList& list) override;

private:
    void OnCreate() override;
    void OnEnable() override { FitRect(); }
    void OnMeasureChanged() override { FitRect(); }
    void FitRect();

    EFit _fit = EFit::None;
};

}  // namespace engine
