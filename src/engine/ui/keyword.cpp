/*
 * Matches the text of a node against the names of an enumeration, and fails the node with the list
 * of choices if none fits.
 */
#include "engine/ui/keyword.h"

#include <fmt/format.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/scene/asset_node.h"

namespace engine {
namespace {

std::string KeywordOf(std::string_view enumerator) {
    std::string keyword;
    for (const unsigned char letter : enumerator) {
        // No hyphen goes before the first letter: TopLeft gives "top-left".
        if (std::isupper(letter) && !keyword.empty()) keyword += '-';
        keyword += static_cast<char>(std::tolower(letter));
    }
    return keyword;
}

}  // namespace

int ReadKeyword(const AssetNode& node, std::span<const Enumerator> all) {
    std::vector<std::string> keywords;
    for (const Enumerator& each : all)
        if (keywords.emplace_back(KeywordOf(each.name)) == KeywordOf(node.AsText())) return each.value;
    node.Fail(fmt::format("expected one of {}", fmt::join(keywords, ", ")));
}

}  // namespace engine
