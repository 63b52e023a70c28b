#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/http_client.h"

namespace platform {

class IDevice;

// Web requests on libcurl, moved on a little in every frame.
class CurlHttpClient final : public IHttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    explicit CurlHttpClient(const IDevice& device) : _device(device) {}

    std::unique_ptr<IHttpRequest> Get(const std::string& url, std::chrono::milliseconds timeout) override;

    void Update();
    // True while a request waits for the real network, whose pace no virtual clock can hurry.
    bool IsBusy() const;

private:
    class Transfer;
    class Request;

    const IDevice& _device;
    std::vector<std::weak_ptr<Transfer>> _transfers;
};

}  // namespace platform
