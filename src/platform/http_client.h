#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace platform {

struct HttpResponse {
    bool success = false;  // the whole body arrived, with a status below 400
    int status = 0;        // 0 when no server answered
    std::string body;
    std::string error;
};

// A request under way. Poll it once per frame; destroying it aborts it.
class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;

    virtual bool IsDone() const = 0;
    virtual const HttpResponse& Response() const = 0;
};

// Plain web requests that never block a frame. Certificates are validated.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // With an empty address, or with no connection, the request is done and failed at once.
    virtual std::unique_ptr<IHttpRequest> Get(const std::string& url, std::chrono::milliseconds timeout) = 0;
};

}  // namespace platform
