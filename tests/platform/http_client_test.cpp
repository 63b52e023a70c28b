/*
 * Runs requests through services.http against small servers on this machine and checks the
 * response that the caller receives. The handler given to a Server decides how the peer behaves:
 * it answers, stalls or speaks TLS under its own certificate. Get runs engine frames until the
 * request is done and leaves their number in a counter that the tests read afterwards.
 */
#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include <thread>

#include "support/services_test.h"
#include "support/web_server.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::HasSubstr;

template <class T>
std::unique_ptr<T, void (*)(T*)> Owned(T* object, void (*release)(T*)) {
    // The release function travels with the pointer, so a handler's OpenSSL objects are freed in
    // reverse order of declaration: session, context, certificate, key.
    return {object, release};
}

// Speaks TLS properly, but under a certificate that it signed itself.
void AnswerSelfSigned(int connection) {
    const auto key = Owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = Owned(X509_new(), X509_free);
    // The name belongs to the certificate and is not freed here. Using it as the issuer too is
    // what makes the certificate self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago until an hour ahead, so the dates give no ground for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto context = Owned(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    const auto session = Owned(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    const std::string reply = Reply("200 OK", "forged");
    // A client that refuses the certificate breaks off the handshake, and then nothing is sent.
    // One that accepted it would receive the body "forged".
    if (SSL_accept(session.get()) == 1) SSL_write(session.get(), reply.data(), static_cast<int>(reply.size()));
}

class HttpClient : public support::ServicesTest {
protected:
    // Keeps a proxy set in the environment from coming between the client and the local server.
    HttpClient() { ::setenv("no_proxy", "127.0.0.1", 1); }

    HttpResponse Get(const std::string& url, std::chrono::milliseconds timeout = 60s) {
        const std::unique_ptr<IHttpRequest> request = services.http.Get(url, timeout);
        // A request that is done when it is returned leaves the counter at zero. The sleep gives
        // the network real time, which frames alone do not.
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
    // The temporary Server lives until the end of the full expression, hence until Get has
    // returned.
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
    // The file exists and has content, so the refusal is due to the protocol and not to a missing
    // file.
    const HttpResponse file = Get("file://" + (dataFolder.Path() / "secret").string());
    EXPECT_FALSE(file.success);
    EXPECT_EQ(file.body, "");
}

TEST_F(HttpClient, FailsAtOnceWithoutAnAddressOrAConnection) {
    EXPECT_TRUE(services.http.Get("", 7s)->IsDone());
    Configure(R"({"online": false})");
    // The server would have answered with success. Zero frames show that the request had already
    // failed before the first one ran.
    EXPECT_FALSE(Get(Server(Answering(Reply("200 OK", "sent anyway"))).Url()).success);
    EXPECT_EQ(frames, 0);
}

}  // namespace
}  // namespace platform
