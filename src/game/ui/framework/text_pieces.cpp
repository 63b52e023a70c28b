/*
 * Small helpers around a text: one underlines it while it is pressed, one opens its content as a
 * link, and one fills in the product's name once, in OnCreate.
 */
#include "game/ui/framework/text_pieces.h"

#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "platform/device.h"

namespace game {

static const Registered<UnderscorePressedText, TextUrl, GameNameReplacer> registered;

void UnderscorePressedText::Describe(Fields<UnderscorePressedText>& fields) {
    fields.Add("textLabel", &UnderscorePressedText::textLabel);
}

void UnderscorePressedText::OnCreate() {
    if (!textLabel) textLabel = Object().Get<Text>();
}

void TextUrl::OnPointerClick(const PointerEvent&) {
    if (const Text* label = Object().Find<Text>()) _device->OpenUrl(label->GetText());
}

void GameNameReplacer::Describe(Fields<GameNameReplacer>& fields) {
    fields.Add("target", &GameNameReplacer::target).Add("parameter", &GameNameReplacer::parameter);
}

void GameNameReplacer::OnCreate() {
    // An empty parameter would be found at every position, and the loop below would never end.
    if (parameter.empty()) return;
    const std::string_view name = Application::ProductName();
    std::string text = target->GetText();
    // The search resumes behind the inserted name, so a name that contains the parameter is not
    // replaced again.
    for (size_t at = 0; (at = text.find(parameter, at)) != std::string::npos; at += name.size())
        text.replace(at, parameter.size(), name);
    target->SetText(std::move(text));
}

}  // namespace game
