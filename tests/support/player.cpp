#include "support/player.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/time.h"

namespace support {
namespace {

constexpr int kFramesBetweenLooks = 3;

}  // namespace

Json Player::Do(const std::string& line) {
    Json answer = Try(line);
    if (answer["ok"] != true) throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].dump()));
    return answer;
}

void Player::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

void Player::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (int frames = 0; !condition(); frames += kFramesBetweenLooks) {
        if (frames > limitSeconds * engine::Time::kFramesPerSecond)
            throw std::runtime_error(fmt::format("waited in vain at {}\n{}", Try("state").dump(), Try("ui").dump()));
        Do(fmt::format("frames {}", kFramesBetweenLooks));
    }
}

void Player::Click(const std::string& control) {
    try {
        WaitUntil([&] { return Try("click " + control)["ok"] == true; });
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("click {}: {}", control, failure.what()));
    }
}

bool Player::Sees(const std::string& nameOrText) {
    const Json ui = Do("ui");
    const auto matches = [&](const Json& each) { return each["name"] == nameOrText || each["text"] == nameOrText; };
    return std::ranges::any_of(ui["texts"], matches) || std::ranges::any_of(ui["controls"], matches);
}

void Player::ReachMenu() {
    WaitUntil(
        [this] {
            Try("click _acceptButton");
            Json state = State();
            return state["flow"] == "MainMenu" && state["overlays"].empty();
        },
        60);
    Wait(0.5);
}

LocalPlayer::LocalPlayer(app::LaunchOptions options) : _session(std::make_unique<playtest::Session>(options)) {}

ProcessPlayer::ProcessPlayer(const std::filesystem::path& dataFolder, std::vector<std::string> options) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest");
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
