#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "support/services_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Serves one connection on the loopback interface, from a thread of its own.
class Server {
public:
    explicit Server(std::function<void(int connection)> serve) {
        std::signal(SIGPIPE, SIG_IGN);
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

std::string Reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void StallUntilHungUp(int connection) {
    char request[4096];
    while (::read(connection, request, sizeof request) > 0) continue;
}

auto Answering(const std::string& reply) {
    return [reply](int connection) {
        char request[4096];
        if (::read(connection, request, sizeof request) > 0) ::send(connection, reply.data(), reply.size(), 0);
    };
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*release)(T*)) {
    return {object, release};
}

// Speaks TLS properly, but under a certificate that it signed itself.
void AnswerSelfSigned(int connection) {
    const auto key = Owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Owned(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto context = Owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    const auto session = Owned(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    const std::string reply = Reply("200 OK", "forged");
    if (SSL_accept(session.get()) == 1) SSL_write(session.get(), reply.data(), static_cast<int>(reply.size()));
}

class HttpClient : public support::ServicesTest {
protected:
    HttpClient() { ::setenv("no_proxy", "127.0.0.1", 1); }

    HttpResponse Get(const std::string& url, std::chrono::milliseconds timeout = 60s) {
        const std::unique_ptr<IHttpRequest> request = services.http.Get(url, timeout);
        for (frames = 0; !request->IsDone(); ++frames) {
            support::RunFrames(1);
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_FALSE(services.http.IsBusy());
        return request->Response();
    }

    int frames = 0;
};

TEST_F(HttpClient, TellsSuccessFromAnErrorStatus) {
    const HttpResponse found = Get(Server(Answering(Reply("200 OK", R"({"country_code":"DE"})"))).Url());
    EXPECT_TRUE(found.success) << found.error;
    EXPECT_EQ(found.body, R"({"country_code":"DE"})");

    const HttpResponse missing = Get(Server(Answering(Reply("404 Not Found", "no such page"))).Url());
    EXPECT_FALSE(missing.success);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");
}

TEST_F(HttpClient, GivesUpOnAStalledServerWhileFramesGoOn) {
    const HttpResponse response = Get(Server(StallUntilHungUp).Url(), 500ms);
    EXPECT_FALSE(response.success);
    EXPECT_THAT(response.error, HasSubstr("timed out"));
    EXPECT_GT(frames, 1);
}

TEST_F(HttpClient, RefusesAnUntrustedCertificate) {
    const HttpResponse response = Get(Server(AnswerSelfSigned).Url("https"));
    EXPECT_FALSE(response.success);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
}

TEST_F(HttpClient, RefusesAnOversizedBodyAndOtherProtocols) {
    const std::string huge(CurlHttpClient::kMaxBodyBytes + 1, 'x');
    EXPECT_EQ(Get(Server(Answering(Reply("200 OK", huge))).Url()).error, "The response is too large");

    dataFolder.Write("secret", "secret");
    const HttpResponse file = Get("file://" + (dataFolder.Path() / "secret").string());
    EXPECT_FALSE(file.success);
    EXPECT_EQ(file.body, "");
}

TEST_F(HttpClient, FailsAtOnceWithoutAnAddressOrAConnection) {
    EXPECT_TRUE(services.http.Get("", 7s)->IsDone());
    Configure(R"({"online": false})");
    EXPECT_FALSE(Get(Server(Answering(Reply("200 OK", "sent anyway"))).Url()).success);
    EXPECT_EQ(frames, 0);
}

}  // namespace
}  // namespace platform
