#include "platform/desktop/services/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>

#include "platform/device.h"

namespace platform {

// One request's state. It has a multi handle of its own, so that it may outlive the client.
class CurlHttpClient::Transfer {
public:
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { Close(); }

    bool IsDone() const { return !_easy; }
    const HttpResponse& Response() const { return _response; }

    void Start(const std::string& url, std::chrono::milliseconds timeout) {
        _easy.reset(curl_easy_init());
        _multi.reset(curl_multi_init());
        if (!_easy || !_multi) return Fail("Out of memory");
        Configure(url, timeout);
        if (const CURLMcode code = curl_multi_add_handle(_multi.get(), _easy.get())) Fail(curl_multi_strerror(code));
    }

    void Update() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(_multi.get(), &count)) return Fail(curl_multi_strerror(code));
        if (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) Finish(message->data.result);
    }

    void Fail(std::string error) {
        _response.error = std::move(error);
        Close();
    }

private:
    static constexpr long kMaxRedirects = 5;
    static constexpr int kFirstErrorStatus = 400;

    void Configure(const std::string& url, std::chrono::milliseconds timeout) {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a stuck name lookup
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _errorText.data());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_response.body);
    }

    // Taking fewer bytes than offered ends the transfer with CURLE_WRITE_ERROR.
    static std::size_t Receive(char* data, std::size_t /*always 1*/, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + size > kMaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);
        if (result == CURLE_WRITE_ERROR) return Fail("The response is too large");
        if (result != CURLE_OK) return Fail(_errorText[0] ? _errorText.data() : curl_easy_strerror(result));
        if (status >= kFirstErrorStatus) return Fail("HTTP status " + std::to_string(status));
        _response.success = true;
        Close();
    }

    void Close() {
        if (_multi && _easy) curl_multi_remove_handle(_multi.get(), _easy.get());
        _easy.reset();
        _multi.reset();
    }

    std::unique_ptr<CURL, void (*)(CURL*)> _easy{nullptr, curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{nullptr, curl_multi_cleanup};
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
    _transfers.push_back(transfer);
    return std::make_unique<Request>(transfer);
}

void CurlHttpClient::Update() {
    std::erase_if(_transfers, [](const std::weak_ptr<Transfer>& weak) {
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
