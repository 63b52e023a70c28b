/*
 * Loads sprites by name and keeps them in a map, so copies and repeated loads share one Data. Load
 * reads only the size and border from the SVG's text; Picture adds the texture on first use. As
 * equality compares the shared pointer, two loads of one name from that map are equal.
 */
#include "engine/ui/sprite.h"

#include <fmt/format.h>

#include <cctype>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "sprites/";

// The numbers in one attribute of an SVG's root element.
std::vector<float> RootAttribute(std::string_view svg, std::string_view name) {
    // Without a root element this gives an empty view; substr would throw on npos.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const std::string key = fmt::format("{}=", name);
    size_t at = root.find(key);
    // Whitespace must come before the name, or "width=" would also be found inside
    // "stroke-width=".
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(root[at - 1])))
        at = root.find(key, at + 1);
    if (at == std::string_view::npos || at + key.size() == root.size()) return {};

    // The extra 1 skips the opening quote. Reading ends at the first thing that is not a number,
    // such as the closing quote, so "0 0 64 32" gives four.
    std::istringstream value(std::string(root.substr(at + key.size() + 1)));
    return {std::istream_iterator<float>(value), {}};
}

Vec2 ReadSize(std::string_view svg, std::string_view file) {
    const auto width = RootAttribute(svg, "width"), height = RootAttribute(svg, "height");
    if (width.size() == 1 && height.size() == 1 && width[0] > 0 && height[0] > 0) return {width[0], height[0]};
    // The fallback: the third and fourth numbers are the width and height.
    const auto viewBox = RootAttribute(svg, "viewBox");
    if (viewBox.size() == 4 && viewBox[2] > 0 && viewBox[3] > 0) return {viewBox[2], viewBox[3]};
    throw AssetError(fmt::format("{}: the root element needs a width and a height", file));
}

Insets ReadBorder(std::string_view svg, std::string_view file, Vec2 size) {
    const std::vector<float> edges = RootAttribute(svg, "data-border");
    if (edges.empty()) return {};
    // Repeats a short list: "8 4" gives left 8, top 4, right 8 and bottom 4.
    const auto edge = [&](size_t index) { return edges[index % edges.size()]; };
    const Insets border{edge(0), edge(1), edge(2), edge(3)};
    // The remainder is 0 only for 1, 2 or 4 numbers.
    if (4 % edges.size() != 0 || border.Total().x > size.x || border.Total().y > size.y)
        throw AssetError(fmt::format("{}: data-border takes 1, 2 or 4 numbers that fit into the picture", file));
    return border;
}

struct LoadedSprites : System {
    std::map<std::string, Sprite, std::less<>> byName;
};

}  // namespace

struct Sprite::Data {
    std::string name;
    Vec2 size;
    Insets border;
    std::shared_ptr<const Texture> picture;
};

Sprite Sprite::Load(std::string_view name) {
    // Both spellings must lead to the same entry.
    if (name.starts_with(kFolder)) name.remove_prefix(kFolder.size());
    auto& loaded = Engine::System<LoadedSprites>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    const std::string file = fmt::format("{}{}.svg", kFolder, name);
    const std::string svg = Assets::ReadFile(file);
    const Vec2 size = ReadSize(svg, file);
    Sprite sprite;
    // Anything thrown up to here leaves the map as it was, so a later call tries again.
    sprite._data = std::make_shared<Data>(Data{std::string(name), size, ReadBorder(svg, file, size)});
    return loaded.emplace(name, sprite).first->second;
}

std::string Sprite::Name() const {
    return _data ? _data->name : "";
}

Vec2 Sprite::Size() const {
    return _data ? _data->size : Vec2(0);
}

Insets Sprite::Border() const {
    return _data ? _data->border : Insets{};
}

const Texture* Sprite::Picture() const {
    if (!_data) return nullptr;
    // Stored in the shared Data, so one load serves every copy.
    if (!_data->picture) _data->picture = LoadTexture(fmt::format("{}{}", kFolder, _data->name));
    return _data->picture.get();
}

void Read(const AssetNode& node, Sprite& value) {
    const std::string name = node.IsNull() ? "" : node.AsText();
    try {
        // Null or empty text means no sprite; a failed load is reported at the node that named it.
        value = name.empty() ? Sprite() : Sprite::Load(name);
    } catch (const AssetError& error) {
        node.Fail(error.what());
    }
}

}  // namespace engine
