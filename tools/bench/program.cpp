/*
 * Runs a neighbouring executable with its standard error led into a pipe, and uses the lines it
 * logs as milestones: a caller blocks in AwaitLine, then reads Milliseconds. AwaitEnd reads the
 * pipe to its end, collects the exit status and clears the id, so that the destructor signals only
 * a program not yet waited for. The memory figures come from /proc and work for any process id,
 * this process's own included.
 */
#include "bench/program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>

#include "bench/budget.h"

namespace bench {
namespace {

// The kernel gives these fields in kB: "VmRSS: 20480 kB" yields 20. A process that has exited no
// longer has them, hence the exception.
double StatusMebibytes(pid_t process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("the program has ended");
}

}  // namespace

// The clock is read before anything else, so Milliseconds includes the cost of spawning.
Program::Program(std::string_view name, std::vector<std::string> arguments) : _started(WallMilliseconds()) {
    std::string path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    // O_CLOEXEC keeps both ends out of the new program; the copy that adddup2 makes as its
    // standard error lacks the flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    const int failure = posix_spawn(&_id, path.c_str(), &actions, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, reading would never meet the end of the file, and
    // AwaitEnd would hang.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), path);
    }
    _log = fdopen(ends[0], "r");
}

Program::~Program() {
    if (_id != 0) {
        kill(_id, SIGTERM);
        AwaitEnd();
    }
    std::fclose(_log);
}

std::string Program::AwaitLine(std::string_view start) {
    std::string line;
    while (ReadLine(line))
        if (line.starts_with(start)) return line.substr(start.size());
    // ReadLine leaves the line alone at the end, so the message quotes the program's last words.
    throw std::runtime_error(fmt::format("the program ended before \"{}\": {}", start, line));
}

double Program::Milliseconds() const {
    return WallMilliseconds() - _started;
}

bool Program::AwaitEnd() {
    // Reading comes before waitpid: a program blocked on a full pipe would never exit.
    for (std::string line; ReadLine(line);)
        if (line.starts_with("error: ")) fmt::print(stderr, "{}\n", line);
    int status = 0;
    waitpid(std::exchange(_id, 0), &status, 0);
    return status == 0;
}

// At the end the line stays as it was.
bool Program::ReadLine(std::string& line) {
    // A line of more than 1023 characters arrives in several pieces, each taken for a line.
    std::array<char, 1024> text{};
    if (!std::fgets(text.data(), text.size(), _log)) return false;
    line = text.data();
    if (line.ends_with('\n')) line.pop_back();
    return true;
}

double PeakMemory(pid_t process) {
    return StatusMebibytes(process, "VmHWM:");
}

double PresentMemory(pid_t process) {
    return StatusMebibytes(process, "VmRSS:");
}

}  // namespace bench
