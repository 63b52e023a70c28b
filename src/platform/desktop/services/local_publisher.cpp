#include "platform/desktop/services/local_publisher.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/scene/assets.h"
#include "platform/desktop/services/service_context.h"
#include "platform/device.h"

namespace platform {
namespace {

constexpr std::string_view kCountryList = "settings/consent_countries";

// A request whose answer is given by the services' turn of a later frame; dropping it drops the answer.
class LocalRequest final : public IHttpRequest {
public:
    struct Outcome {
        bool done = false;
        HttpResponse response;
    };

    bool IsDone() const override { return outcome->done; }
    const HttpResponse& Response() const override { return outcome->response; }

    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

HttpResponse Failed(std::string error, int status = 0) {
    return {.success = false, .status = status, .body = {}, .error = std::move(error)};
}

HttpResponse Served(std::string body) {
    return {.success = true, .status = 200, .body = std::move(body), .error = {}};
}

// "de-DE" and "zh-Hant-TW" name a country; "de" names none.
std::string CountryOf(std::string_view locale) {
    for (size_t start = locale.find('-'); start != std::string_view::npos; start = locale.find('-', start + 1)) {
        const std::string_view part = locale.substr(start + 1, locale.find('-', start + 1) - start - 1);
        if (part.size() == 2 && std::ranges::all_of(part, [](unsigned char c) { return std::isalpha(c); })) {
            std::string country(part);
            std::ranges::transform(country, country.begin(), [](unsigned char c) { return std::toupper(c); });
            return country;
        }
    }
    return "";
}

}  // namespace

std::unique_ptr<IHttpRequest> LocalPublisher::Get(const std::string& url, std::chrono::milliseconds timeout) {
    if (!url.starts_with(kLocalPublisher)) return _web.Get(url, timeout);
    auto request = std::make_unique<LocalRequest>();
    if (std::optional<HttpResponse> refusal = Refusal(url)) {
        request->outcome->response = std::move(*refusal);
        request->outcome->done = true;
        return request;
    }
    _context.AnswerLater([this, url, weak = std::weak_ptr(request->outcome)] {
        if (const auto outcome = weak.lock()) {
            outcome->response = _context.settings.online ? Answer(url) : Failed("No connection");
            outcome->done = true;
        }
    });
    return request;
}

// Where nobody could be asked, the request fails at once, as one to no address does: without a connection, or for the
// country of a locale that names none. That look-up is made at every start, so a frame's wait for it would delay each.
std::optional<HttpResponse> LocalPublisher::Refusal(std::string_view url) const {
    if (!_context.settings.online) return Failed("No connection");
    if (url == kLocalGeoIpUrl && CountryOf(_device.Locale()).empty()) return Country();
    return std::nullopt;
}

HttpResponse LocalPublisher::Answer(std::string_view url) const {
    if (url == kLocalGeoIpUrl) return Country();
    if (url == kLocalCountriesUrl) return Served(engine::Assets::LoadText(kCountryList));
    return Failed("HTTP status 404", 404);
}

// A country that nobody can tell is what a server that cannot place the address answers: nothing.
HttpResponse LocalPublisher::Country() const {
    const std::string country = CountryOf(_device.Locale());
    if (country.empty()) return Failed(fmt::format("The locale \"{}\" names no country", _device.Locale()));
    return Served(fmt::format(R"({{"country_code": "{}"}})", country));
}

}  // namespace platform
