#include "support/player.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

namespace support {

namespace {

// The region decides whether the consent form is shown, so no test takes it from the machine that runs it.
constexpr const char* kLocale = "en-US";

app::LaunchOptions WithLocale(app::LaunchOptions options) {
    if (options.locale.empty()) options.locale = kLocale;
    return options;
}

}  // namespace

LocalPlayer::LocalPlayer(app::LaunchOptions options)
    : _session(std::make_unique<playtest::Session>(WithLocale(std::move(options)))) {}

ProcessPlayer::ProcessPlayer(const std::filesystem::path& dataFolder, std::vector<std::string> options) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
    if (std::ranges::find(options, "--locale") == options.end()) options.insert(options.end(), {"--locale", kLocale});
    options.insert(options.begin(), {program, "--data", dataFolder});
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    const int error = posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(commands[0]);
    close(answers[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), program);
    _commands = commands[1];
    _answers = fdopen(answers[0], "r");
}

ProcessPlayer::~ProcessPlayer() {
    if (_process != 0) {
        EXPECT_EQ(Quit(), 0);
    }
    std::fclose(_answers);
}

Json ProcessPlayer::Try(const std::string& line) {
    dprintf(_commands, "%s\n", line.c_str());
    std::string answer;
    for (int byte; (byte = std::fgetc(_answers)) != '\n'; answer += static_cast<char>(byte))
        if (byte == EOF) throw std::runtime_error("the game ended at: " + line);
    return Json::parse(answer);
}

int ProcessPlayer::Quit() {
    close(_commands);
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ProcessPlayer::Kill() {
    kill(_process, SIGKILL);
    Quit();
}

}  // namespace support
