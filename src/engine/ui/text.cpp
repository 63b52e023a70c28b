/*
 * Draws a text block in its rectangle and, depending on the fit, sizes that rectangle to the
 * measured text whenever the label is enabled or its measure changes.
 */
#include "engine/ui/text.h"

#include "engine/scene/registry.h"
#include "engine/ui/keyword.h"

namespace engine {

static const Registered<Text> registered;

void Read(const AssetNode& node, EFit& value) {
    value = ReadKeyword<EFit>(node);
}

void Text::Describe(Fields<Text>& fields) {
    fields.Base<Graphic>().Base<TextBlock>().Add("fit", &Text::_fit);
}

void Text::OnCreate() {
    Graphic::OnCreate();
    // Only here does the result depend on the rectangle: a new width wraps the text differently
    // and so changes its height.
    if (_fit == EFit::Height) Transform().OnResized.Subscribe(this, &Text::FitRect);
}

void Text::FitRect() {
    if (_fit == EFit::None || !IsRunning()) return;
    const Vec2 size = _fit == EFit::Height ? Measure(Transform().Size().x) : Measure();
    if (_fit != EFit::Height) Transform().SetWidth(size.x);
    if (_fit != EFit::Width) Transform().SetHeight(size.y);
}

void Text::Draw(DrawList& list) {
    DrawText(list, Transform().LocalRect(), GetColor(), Object().WorldMatrix());
}

}  // namespace engine
