/*
 * Checks the shipped assets as a whole: that they load, and that no prop or piece of furniture
 * lies unused. The second test walks the references between assets, starting from the settings and
 * scenes. NamedIn supplies the names found in one asset, and what the walk never reaches is
 * reported.
 */
#include "engine/scene/assets.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "support/engine_test.h"

namespace {

using namespace engine;

TEST(Assets, EveryFileLoads) {
    const support::ErrorWatch errors;
    const Engine runtime;
    for (const std::string& name : Assets::List("")) {
        const bool isLevelTable = name.ends_with("RandomLevels");  // one object a line; checked at scene start
        if (!isLevelTable) Guarded([&] { Assets::Check(name); });
    }
}

// The templates that a file names, outside its comment lines.
std::vector<std::string> NamedIn(const std::string& name) {
    // The quote must come right before the folder name and right after the last letter, so a
    // longer path that merely contains props/ does not match, nor does a name with an extension.
    static const std::regex named(R"re("((?:rooms|levels|furniture|props)/[\w/-]+)")re");
    static const std::regex comment(R"(^\s*//.*$)", std::regex::multiline);
    const std::string text = std::regex_replace(Assets::ReadFile(name + ".json"), comment, "");
    std::vector<std::string> names;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), named); match != std::sregex_iterator(); ++match)
        names.push_back((*match)[1]);
    return names;
}

// A piece that nothing shipped uses is either dead or a level that was forgotten.
TEST(Assets, EveryPropAndPieceOfFurnitureIsInAShippedLevel) {
    const Engine runtime;
    std::vector<std::string> waiting;
    for (const char* root : {"settings", "scenes"}) std::ranges::copy(Assets::List(root), std::back_inserter(waiting));
    std::set<std::string> reached;
    while (!waiting.empty()) {
        const std::string name = waiting.back();
        waiting.pop_back();
        // A name that was reached before is not read again, which also ends circular references. A
        // name without an asset stays in the set but leads nowhere.
        if (!reached.insert(name).second || !Assets::Exists(name)) continue;
        std::ranges::copy(NamedIn(name), std::back_inserter(waiting));
    }
    std::vector<std::string> unused;
    // Pieces under props/parts/ are exempt and may stay unreached.
    for (const char* folder : {"props", "furniture"})
        for (const std::string& name : Assets::List(folder))
            if (!name.starts_with("props/parts/") && !reached.contains(name)) unused.push_back(name);
    EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
