/*
 * Gives HTTP client code a real TCP peer that treats its one connection as the test decides. The
 * constructor listens before it starts the thread, so a client may connect as soon as it returns.
 * The destructor wakes a pending accept, joins the thread and only then closes the listening
 * socket.
 */
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <thread>

namespace support {

// Serves one connection on the loopback interface, from a thread of its own.
class Server {
public:
    explicit Server(std::function<void(int connection)> serve) {
        // Otherwise writing to a client that has already hung up would kill the whole process.
        std::signal(SIGPIPE, SIG_IGN);
        // The port stays 0, so the system picks a free one, which getsockname reads back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        ::listen(_socket, 1);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this, serve] {
            const int connection = ::accept(_socket, nullptr, nullptr);
            if (connection < 0) return;
            serve(connection);
            ::close(connection);
        });
    }
    ~Server() {
        ::shutdown(_socket, SHUT_RDWR);
        // Waits for a running handler to return, since the shutdown above ends only the accept.
        _thread.join();
        ::close(_socket);
    }

    std::string Url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(_port) + "/mycountry";
    }

private:
    int _socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    std::thread _thread;
};

inline std::string Reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

inline void StallUntilHungUp(int connection) {
    char request[4096];
    while (::read(connection, request, sizeof request) > 0) continue;
}

inline auto Answering(const std::string& reply) {
    return [reply](int connection) {
        char request[4096];
        if (::read(connection, request, sizeof request) > 0) ::send(connection, reply.data(), reply.size(), 0);
    };
}

}  // namespace support
