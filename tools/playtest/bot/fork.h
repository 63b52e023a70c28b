#pragma once

#include <sys/types.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace playtest {

// One end of a line between two processes, which carries whole messages.
class Channel {
public:
    explicit Channel(int socket) : _socket(socket) {}
    ~Channel();
    Channel(const Channel&) = delete;

    void Send(std::string_view message);
    std::optional<std::string> Receive();  // nothing once the other end is gone
    void HangUp();

private:
    int _socket;
};

// A copy of this process, game and all, that runs a job and ends. It writes no file and no log.
class Fork {
public:
    explicit Fork(const std::function<void(Channel&)>& job);
    ~Fork();  // hangs up, and waits for the job to end

    Channel& Line() { return *_line; }

private:
    std::optional<Channel> _line;
    pid_t _process = 0;
};

// What the function answers in a copy of this process; this one stays as it is. Throws when the copy fails.
std::string InCopy(const std::function<std::string()>& function);

template <class T>
requires std::is_trivially_copyable_v<T> std::string ToBytes(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

template <class T>
requires std::is_trivially_copyable_v<T> T FromBytes(std::string_view bytes) {
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <class T>
std::string ListToBytes(const std::vector<T>& list) {
    std::string bytes;
    for (const T& item : list) bytes += ToBytes(item);
    return bytes;
}

template <class T>
std::vector<T> ListFromBytes(std::string_view bytes) {
    std::vector<T> list;
    for (size_t at = 0; at < bytes.size(); at += sizeof(T)) list.push_back(FromBytes<T>(bytes.substr(at)));
    return list;
}

}  // namespace playtest
