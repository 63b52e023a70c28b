#include "support/player.h"

namespace support {

LocalPlayer::LocalPlayer(app::LaunchOptions options) : _session(std::make_unique<playtest::Session>(options)) {}

ProcessPlayer::ProcessPlayer(const std::filesystem::path& dataFolder, std::vector<std::string> options)
    : ChildGame(std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest"), dataFolder,
                std::move(options)) {}

ProcessPlayer::~ProcessPlayer() {
    if (IsRunning()) EXPECT_EQ(Quit(), 0);
}

}  // namespace support
