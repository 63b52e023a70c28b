/*
 * Runs web requests without blocking, by giving each a libcurl transfer that Update moves on a
 * step at a time. Get returns a Request that owns the transfer, while the client keeps only a weak
 * pointer, so dropping the request aborts it. A transfer ends in Finish or Fail, and both release
 * its handles, which is what marks it as done. Problems such as a missing library or a lost
 * connection arrive as an error in the response, not as an exception.
 */
#include "platform/desktop/services/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>

#include "engine/core/shared_library.h"
#include "platform/device.h"

namespace platform {
namespace {

// The HTTP library, with its protocols and their encryption, takes a start about 8 ms to load: it is opened with the
// first request, and only the functions that the client calls are looked up.
struct CurlLibrary {
    engine::SharedLibrary library{"libcurl.so.4"};
    UPRIGHT_IMPORT(easyInit, curl_easy_init);
    UPRIGHT_IMPORT(setOption, curl_easy_setopt);
    UPRIGHT_IMPORT(getInfo, curl_easy_getinfo);
    UPRIGHT_IMPORT(easyError, curl_easy_strerror);
    UPRIGHT_IMPORT(easyCleanup, curl_easy_cleanup);
    UPRIGHT_IMPORT(multiInit, curl_multi_init);
    UPRIGHT_IMPORT(addHandle, curl_multi_add_handle);
    UPRIGHT_IMPORT(removeHandle, curl_multi_remove_handle);
    UPRIGHT_IMPORT(perform, curl_multi_perform);
    UPRIGHT_IMPORT(infoRead, curl_multi_info_read);
    UPRIGHT_IMPORT(multiError, curl_multi_strerror);
    UPRIGHT_IMPORT(multiCleanup, curl_multi_cleanup);
};

// Throws std::runtime_error when the library is missing.
const CurlLibrary& Curl() {
    // Loaded once and then shared. If loading throws, the static stays uninitialised and the next
    // call tries again.
    static const CurlLibrary curl;
    return curl;
}

}  // namespace

// One request's state. It has a multi handle of its own, so that it may outlive the client.
class CurlHttpClient::Transfer {
public:
    Transfer() = default;
    // libcurl holds pointers to this object's error buffer and response body, so it must stay at
    // one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // Closing in the body releases the handles while the buffers they point to still exist. Left
    // to the members' own destructors, the buffers would go first.
    ~Transfer() { Close(); }

    // The easy handle serves as the state: it is also null before Start, so Get starts or fails a
    // transfer before handing it out.
    bool IsDone() const { return !_easy; }
    const HttpResponse& Response() const { return _response; }

    void Start(const std::string& url, std::chrono::milliseconds timeout) {
        try {
            _curl = &Curl();
        } catch (const std::runtime_error& missing) {
            return Fail(missing.what());
        }
        _easy = {_curl->easyInit(), _curl->easyCleanup};
        _multi = {_curl->multiInit(), _curl->multiCleanup};
        if (!_easy || !_multi) return Fail("Out of memory");
        Configure(url, timeout);
        if (const CURLMcode code = _curl->addHandle(_multi.get(), _easy.get())) Fail(_curl->multiError(code));
    }

    // Call it only while the transfer is not done, since it needs both handles. The multi handle
    // carries a single transfer, so one message at most is to be read, and that message means the
    // end.
    void Update() {
        int count = 0;
        if (const CURLMcode code = _curl->perform(_multi.get(), &count)) return Fail(_curl->multiError(code));
        if (const CURLMsg* message = _curl->infoRead(_multi.get(), &count)) Finish(message->data.result);
    }

    // Works before Start too, when there are no handles to release. A status and a partial body
    // received earlier stay in the response.
    void Fail(std::string error) {
        _response.error = std::move(error);
        Close();
    }

private:
    // A long, because setOption is variadic and reads the number as a long without converting it.
    // The literals with an L below are there for the same reason.
    static constexpr long kMaxRedirects = 5;
    static constexpr int kFirstErrorStatus = 400;

    // A request that begins with "http:" may be redirected to http or https, any other only to
    // https, so an encrypted request cannot be led to a plain one. The timeout covers the whole
    // transfer, redirects included.
    void Configure(const std::string& url, std::chrono::milliseconds timeout) {
        CURL* easy = _easy.get();
        const auto set = _curl->setOption;
        set(easy, CURLOPT_URL, url.c_str());
        set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        set(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        set(easy, CURLOPT_FOLLOWLOCATION, 1L);
        set(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        set(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        set(easy, CURLOPT_NOSIGNAL, 1L);
        set(easy, CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a stuck name lookup
        set(easy, CURLOPT_ERRORBUFFER, _errorText.data());
        set(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        set(easy, CURLOPT_WRITEDATA, &_response.body);
    }

    // Taking fewer bytes than offered ends the transfer with CURLE_WRITE_ERROR.
    static std::size_t Receive(char* data, std::size_t /*always 1*/, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // A body of exactly kMaxBodyBytes still fits. The check comes before the append, so the
        // string never grows past the limit.
        if (body.size() + size > kMaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        long status = 0;
        // The status must be read first, because Fail and Close free the handle it comes from.
        _curl->getInfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        // Receive refuses data only for its size, so a write error has this one meaning here.
        if (result == CURLE_WRITE_ERROR) return Fail("The response is too large");
        if (result != CURLE_OK) return Fail(_errorText[0] ? _errorText.data() : _curl->easyError(result));
        // libcurl counts an answer such as 404 as a completed transfer, so the status has to be
        // judged separately.
        if (status >= kFirstErrorStatus) return Fail("HTTP status " + std::to_string(status));
        _response.success = true;
        Close();
    }

    void Close() {
        // The easy handle has to leave the multi handle before either is freed. A second call
        // finds both null and does nothing, as when the destructor follows Finish.
        if (_multi && _easy) _curl->removeHandle(_multi.get(), _easy.get());
        _easy.reset();
        _multi.reset();
    }

    const CurlLibrary* _curl = nullptr;
    // The deleters may be null here because a unique_ptr calls its deleter only for a pointer that
    // is not null. Start sets the real ones along with the handles.
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{nullptr, nullptr};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{nullptr, nullptr};
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    HttpResponse _response;
};

// The caller's end of a transfer, and its only owner.
class CurlHttpClient::Request final : public IHttpRequest {
public:
    explicit Request(std::shared_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}

    bool IsDone() const override { return _transfer->IsDone(); }
    const HttpResponse& Response() const override { return _transfer->Response(); }

private:
    std::shared_ptr<Transfer> _transfer;
};

std::unique_ptr<IHttpRequest> CurlHttpClient::Get(const std::string& url, std::chrono::milliseconds timeout) {
    const auto transfer = std::make_shared<Transfer>();
    if (url.empty())
        transfer->Fail("No address is set");
    else if (!_device.IsInternetReachable())
        transfer->Fail("No connection");
    else
        transfer->Start(url, timeout);
    // A transfer that failed at once is listed too, and the next Update drops it.
    _transfers.push_back(transfer);
    return std::make_unique<Request>(transfer);
}

void CurlHttpClient::Update() {
    std::erase_if(_transfers, [](const std::weak_ptr<Transfer>& weak) {
        // The lock keeps the transfer alive during its step. Entries whose request was dropped or
        // has ended leave the list.
        const auto transfer = weak.lock();
        if (transfer && !transfer->IsDone()) transfer->Update();
        return !transfer || transfer->IsDone();
    });
}

bool CurlHttpClient::IsBusy() const {
    return std::ranges::any_of(_transfers, [](const std::weak_ptr<Transfer>& weak) {
        const auto transfer = weak.lock();
        return transfer && !transfer->IsDone();
    });
}

}  // namespace platform
