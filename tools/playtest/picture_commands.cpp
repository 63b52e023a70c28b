/*
 * Registers the commands that save pictures: the current frame, one template, or a sheet of many.
 * The drawing itself is done by Shoot, Preview and ContactSheet; the code here reads the words,
 * picks sizes and saves the file.
 */
#include "engine/scene/assets.h"
#include "playtest/pictures.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using engine::Assets;

constexpr int kSheetWidth = 1800;  // pixels
constexpr int kLargestCell = 600;

// Each word is a template, or a folder of them.
std::vector<std::string> TemplateNames(Arguments& arguments) {
    std::vector<std::string> names;
    do {
        const std::string word = arguments.Word();
        const size_t before = names.size();
        for (const std::string& name : Assets::Exists(word) ? std::vector{word} : Assets::List(word))
            if (!Assets::Document(name).Find("type")) names.push_back(name);
        if (names.size() == before) throw Refusal(fmt::format("\"{}\" names no template", word));
    } while (!arguments.IsEmpty());
    return names;
}

const Command shot("shot", "FILE.png", [](Session&, Arguments& arguments) -> Json {
    // Takes the rest of the line, so this file name may hold spaces, unlike those of the commands
    // below.
    const std::string file = arguments.Rest();
    Shoot().SavePng(file);
    return {};
});

const Command preview("preview", "TEMPLATE FILE.png [front]", [](Session&, Arguments& arguments) -> Json {
    const engine::Template source(arguments.Word());
    const std::string file = arguments.Word();
    const bool front = !arguments.IsEmpty();
    if (front && arguments.Word() != "front") throw Refusal("the only other view is \"front\"");
    arguments.End();
    Preview(source, front ? EView::Front : EView::Corner).SavePng(file);
    return {};
});

const Command sheet("sheet", "FILE.png TEMPLATE_OR_FOLDER...", [](Session&, Arguments& arguments) -> Json {
    const std::string file = arguments.Word();
    const std::vector<std::string> names = TemplateNames(arguments);
    // Close to a square: 10 templates give 4 columns and cells of 1800 / 4 = 450, while 4
    // templates give 2 columns and 900, cut to 600.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(names.size()))));
    const glm::ivec2 cell(std::min(kSheetWidth / columns, kLargestCell));
    std::vector<engine::Texture> pictures;
    for (const std::string& name : names) pictures.push_back(Preview(engine::Template(name), EView::Corner, cell));
    ContactSheet(pictures, columns).SavePng(file);
    return {{"columns", columns}, {"templates", names}};
});

}  // namespace
}  // namespace playtest
