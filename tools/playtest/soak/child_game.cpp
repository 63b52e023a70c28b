/*
 * Starts the playtest program as a child process and talks to it through two pipes, one command
 * line out for one line of JSON back. `Try` sends and then reads, while `Send` leaves its answer
 * in the pipe, ahead of whatever is read next. `Quit` ends the child by closing its input and
 * collects its status; `Kill` sends SIGKILL first and then goes the same way.
 */
#include "playtest/soak/child_game.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace playtest {

namespace fs = std::filesystem;

ChildGame::ChildGame(const fs::path& program, const fs::path& dataFolder, std::vector<std::string> options,
                     const fs::path& log) {
    // Writing to a child that has ended would otherwise end this process too. Ignored, the write
    // merely fails, and `Try` then meets the end of the answers and throws.
    std::signal(SIGPIPE, SIG_IGN);
    options.insert(options.begin(), {program, "--data", dataFolder});
    // Filled only once `options` has its final size, since an insertion can move the strings
    // pointed to.
    std::vector<char*> arguments;
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int commands[2], answers[2];
    if (pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    if (!log.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int error = posix_spawn(&_process, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(commands[0]);
    // While a copy of this end stayed open here, reading the answers would never come to an end of
    // file.
    close(answers[1]);
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments[0]);
    _commands = commands[1];
    _answers = fdopen(answers[0], "r");
}

ChildGame::~ChildGame() {
    if (_process != 0) Kill();
    std::fclose(_answers);
}

Json ChildGame::Try(const std::string& line) {
    Send(line);
    std::string answer;
    for (int byte; (byte = std::fgetc(_answers)) != '\n'; answer += static_cast<char>(byte))
        if (byte == EOF) throw GameEnded("the game ended at: " + line);
    return Json::parse(answer);
}

void ChildGame::Send(const std::string& line) {
    dprintf(_commands, "%s\n", line.c_str());
}

int ChildGame::Quit() {
    close(std::exchange(_commands, -1));
    int status = 0;
    waitpid(std::exchange(_process, 0), &status, 0);
    // A signal's number is added to 128, as shells do: SIGKILL, 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ChildGame::Kill() {
    kill(_process, SIGKILL);
    Quit();
}

}  // namespace playtest
