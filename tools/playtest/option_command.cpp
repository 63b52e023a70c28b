/*
 * Lets a script press or set the game's debug options and answers with the value they hold
 * afterwards. The command finds the option, changes it and reads it back, so the answer shows what
 * the option made of the text rather than the text itself.
 */
#include <fmt/format.h>

#include "engine/core/application.h"
#include "game/debug/debug_option.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace game;

const DebugOption& FindOption(const std::string& name) {
    // Tested before the registry is touched, so without developer mode the refusal is the same for
    // known and unknown names.
    if (!Application::IsDeveloperMode()) throw Refusal("the debug options need --dev");
    const DebugOption* option = Engine::ApplicationScope().Get<DebugOptionRegistry>().Find(name);
    if (!option) throw Refusal(fmt::format("there is no option \"{}\"", name));
    return *option;
}

void Set(const DebugOption& option, const std::string& text) {
    if (!option.IsEditable()) throw Refusal(fmt::format("the option \"{}\" takes no value", option.Name()));
    if (!option.Set(text)) throw Refusal(fmt::format("\"{}\" is no value for \"{}\"", text, option.Name()));
}

Json ValueOf(const DebugOption& option) {
    // A button that is available has no value to report, so the answer is null.
    if (option.Kind() == DebugOption::EKind::Button && option.IsAvailable()) return nullptr;
    const OptionValue value = option.Value();
    // By way of its text, so that 12.3 does not come back as 12.300000190734863.
    if (std::holds_alternative<float>(value)) return std::stod(option.ValueText());
    return std::visit([](const auto& held) { return Json(held); }, value);
}

const Command option("option", "NAME [VALUE]", [](Session&, Arguments& arguments) -> Json {
    const DebugOption& chosen = FindOption(arguments.Word());
    // A name alone presses the option. With more words, the rest of the line is the value, spaces
    // included.
    if (arguments.IsEmpty())
        chosen.Press();
    else
        Set(chosen, arguments.Rest());
    return {{"value", ValueOf(chosen)}};
});

}  // namespace
}  // namespace playtest
