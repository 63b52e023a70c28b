#include "support/player.h"

#include <algorithm>

namespace support {

namespace {

// The region decides whether the consent form is shown, so no test takes it from the machine that runs it.
constexpr const char* kLocale = "en-US";

app::LaunchOptions WithLocale(app::LaunchOptions options) {
    if (options.locale.empty()) options.locale = kLocale;
    return options;
}

std::vector<std::string> WithLocale(std::vector<std::string> options) {
    if (std::ranges::find(options, "--locale") == options.end()) options.insert(options.end(), {"--locale", kLocale});
    return options;
}

}  // namespace

LocalPlayer::LocalPlayer(app::LaunchOptions options)
    : _session(std::make_unique<playtest::Session>(WithLocale(std::move(options)))) {}

ProcessPlayer::ProcessPlayer(const std::filesystem::path& dataFolder, std::vector<std::string> options)
    : ChildGame(std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest"), dataFolder,
                WithLocale(std::move(options))) {}

ProcessPlayer::~ProcessPlayer() {
    if (IsRunning()) {
        EXPECT_EQ(Quit(), 0);
    }
}

}  // namespace support
