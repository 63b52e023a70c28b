#pragma once

#include <optional>
#include <string>

#include "platform/http_client.h"

namespace platform {

class IDevice;
class ServiceContext;

// The publisher's two consent servers, where services.json gives them no address: the country is the one that the
// device's locale names, and the countries whose players must be asked are the list that the game ships. Every other
// address goes out on the web.
class LocalPublisher final : public IHttpClient {
public:
    LocalPublisher(ServiceContext& context, const IDevice& device, IHttpClient& web)
        : _context(context), _device(device), _web(web) {}

    std::unique_ptr<IHttpRequest> Get(const std::string& url, std::chrono::milliseconds timeout) override;

private:
    std::optional<HttpResponse> Refusal(std::string_view url) const;
    HttpResponse Answer(std::string_view url) const;
    HttpResponse Country() const;

    ServiceContext& _context;
    const IDevice& _device;
    IHttpClient& _web;
};

}  // namespace platform
