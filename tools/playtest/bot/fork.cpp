/*
 * Runs a job in a forked copy of the process and talks with it over a socket pair. Channel puts an
 * eight-byte size before each message, so that Receive knows where it ends. Fork makes the pair,
 * splits the process, and in the end hangs up and waits; InCopy builds on both to fetch a single
 * answer or error.
 */
#include "playtest/bot/fork.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace playtest {
namespace {

constexpr char kAnswered = '+';
constexpr char kFailed = '-';

bool ReadAll(int socket, char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t got = read(socket, bytes, count);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        count -= got;
    }
    return true;
}

[[noreturn]] void RunJob(const std::function<void(Channel&)>& job, Channel& line) {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    // The copy must never return into its caller, nor run a destructor: those save the game and remove its folder.
    try {
        job(line);
    } catch (...) {
        _exit(1);
    }
    _exit(0);
}

}  // namespace

Channel::~Channel() {
    close(_socket);
}

void Channel::Send(std::string_view message) {
    const std::string packet = ToBytes(uint64_t{message.size()}).append(message);
    for (std::string_view rest = packet; !rest.empty();) {
        // May take only part of the rest, hence the loop. Without MSG_NOSIGNAL, writing to a
        // closed end would raise SIGPIPE and by default kill the process, instead of throwing.
        const ssize_t sent = send(_socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "send");
        if (sent > 0) rest.remove_prefix(sent);
    }
}

std::optional<std::string> Channel::Receive() {
    uint64_t size = 0;
    if (!ReadAll(_socket, reinterpret_cast<char*>(&size), sizeof size)) return std::nullopt;
    std::string message(size, 0);
    if (!ReadAll(_socket, message.data(), size)) return std::nullopt;
    return message;
}

void Channel::HangUp() {
    shutdown(_socket, SHUT_RDWR);
}

Fork::Fork(const std::function<void(Channel&)>& job) {
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    _line.emplace(ends[0]);
    Channel farEnd(ends[1]);
    _process = fork();
    if (_process < 0) throw std::system_error(errno, std::generic_category(), "fork");
    // Returning closes the caller's copy of the far end, without which Receive would not notice
    // that the job had died.
    if (_process > 0) return;
    _line.reset();
    RunJob(job, farEnd);
}

Fork::~Fork() {
    // Must come before the wait: a job that sits in Receive would otherwise not end, and neither
    // would this.
    _line->HangUp();
    while (waitpid(_process, nullptr, 0) < 0 && errno == EINTR) {
    }
}

std::string InCopy(const std::function<std::string()>& function) {
    Fork copy([&](Channel& line) {
        try {
            line.Send(kAnswered + function());
        } catch (const std::exception& failure) {
            line.Send(kFailed + std::string(failure.what()));
        }
    });
    const std::optional<std::string> answer = copy.Line().Receive();
    // Also reached when the function throws something other than a std::exception, as RunJob then
    // ends the copy without an answer.
    if (!answer) throw std::runtime_error("the game crashed while the bot looked ahead");
    if (answer->front() == kFailed) throw std::runtime_error(answer->substr(1));
    return answer->substr(1);
}

}  // namespace playtest
