/*
 * Starts the built programs as child processes and checks how they refuse wrong options and broken
 * assets. RunProgram feeds a program from a file in a temporary folder, collects its error stream
 * in the same folder and returns that text with the exit code. One test passes wrong options
 * straight to the built programs; the other first has InstallWithAsset lay out a private copy of
 * the playtest tool with one asset replaced. A wrong option must end in exit code 2, a broken
 * asset in 1.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "support/engine_test.h"

namespace app {
namespace {

using testing::HasSubstr;

// The link leads to the running test binary, so the programs are looked for beside it, whatever
// the working directory is.
const std::filesystem::path kBuilt = std::filesystem::read_symlink("/proc/self/exe").parent_path();

// Runs a program with no input and no display, and gives its exit code and what it wrote to its error stream.
struct Outcome {
    int code = -1;
    std::string errors;
};

Outcome RunProgram(const std::filesystem::path& program, std::string_view options,
                   const support::TemporaryFolder& folder, std::string_view input = "") {
    folder.Write("input", input);
    // The shell moves to / first, so a program that relied on the caller's working directory would
    // fail here. The paths are quoted, while the options stay bare so that one string can hold
    // several words.
    const std::string command = fmt::format(
        "cd / && env -u DISPLAY -u WAYLAND_DISPLAY '{0}' {1} <'{2}/input' "
        ">/dev/null 2>'{2}/errors'",
        program.string(), options, folder.Path().string());
    const int status = std::system(command.c_str());
    // The status from system packs more than the exit code and has to be unpacked; -1 marks a
    // shell that did not exit normally.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.Read("errors")};
}

TEST(CommandLine, AWrongOptionGivesTheUsageAndExitCode2) {
    const std::pair<const char*, const char*> cases[] = {
        {"upright", "--bogus"},           {"upright", "--size 12"},
        {"upright", "--quality medium"},  {"upright", "--data"},
        {"playtest", "--seed seven"},     {"playtest", "--now yesterday"},
        {"playtest", "--size 100x99999"},
    };
    for (const auto& [program, options] : cases) {
        const support::TemporaryFolder folder;
        const Outcome outcome =
            RunProgram(kBuilt / program, fmt::format("{} --data '{}/data'", options, folder.Path().string()), folder);
        EXPECT_EQ(outcome.code, 2) << program << ' ' << options;
        EXPECT_THAT(outcome.errors, HasSubstr("Usage: ")) << program << ' ' << options;
        // The command line names this folder, so its absence shows that the program refused before
        // creating it.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data")) << program << ' ' << options;
    }
}

// A copy of the playtest tool, whose assets are the game's but for one file.
void InstallWithAsset(const support::TemporaryFolder& folder, const std::string& name, std::string_view text) {
    std::filesystem::copy_file(kBuilt / "playtest", folder.Path() / "playtest");
    std::filesystem::create_symlink(kBuilt / "generated", folder.Path() / "generated");
    folder.Write("assets/" + name, text);
    // Climbs from the replaced asset to the assets root and links the neighbours at each level.
    // For scenes/Game.json these are first the other entries of scenes, then the entries beside
    // scenes. The replacement must be written before this loop, since the exists check is what
    // keeps the shipped one from being linked.
    for (std::filesystem::path shipped = kBuilt / "assets" / name; shipped != kBuilt / "assets";
         shipped = shipped.parent_path())
        for (const auto& entry : std::filesystem::directory_iterator(shipped.parent_path())) {
            const std::filesystem::path link =
                folder.Path() / "assets" / std::filesystem::relative(entry.path(), kBuilt / "assets");
            if (!std::filesystem::exists(link)) std::filesystem::create_symlink(entry.path(), link);
        }
}

TEST(CommandLine, ABrokenAssetStopsTheStartWithOneLineThatNamesItsFileAndPlace) {
    const struct {
        const char *asset, *text, *error;
    } cases[] = {
        {"scenes/Game.json", R"({"children": [{}, {"name": )", "scenes/Game.json: parse error at line 1"},
        {"scenes/Game.json", R"({"children": [{}, {"Nobody": {}}]})",
         "scenes/Game.json: /children/1/Nobody: unknown component"},
        {"scenes/Game.json", R"({"children": [{"SaveLoadRunner": {"often": 1}}]})",
         "scenes/Game.json: /children/0/SaveLoadRunner/often: unknown field"},
        {"scenes/Game.json", R"({"children": [{"template": "scenes/Game"}]})",
         "scenes/Game.json: /children/0/template: the template nests itself"},
    };
    for (const auto& c : cases) {
        const support::TemporaryFolder folder;
        InstallWithAsset(folder, c.asset, c.text);
        const Outcome outcome = RunProgram(folder.Path() / "playtest", "", folder, "wait 3\nstate\n");
        EXPECT_EQ(outcome.code, 1) << c.text;
        EXPECT_THAT(outcome.errors, HasSubstr(c.error));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
}

}  // namespace
}  // namespace app
