#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "platform/consent_sdk.h"
#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/preferences.h"

// The two questions to the publisher's servers. Each is asked once a day (in developer mode, at every start), gets
// seven seconds, and falls back on its last good answer.
namespace consent {

struct WebServices {
    WebServices(platform::IHttpClient& http, platform::IDevice& device, platform::IPreferences& preferences,
                platform::ConsentEndpoints& endpoints)
        : http(http), device(device), preferences(preferences), endpoints(endpoints) {}

    platform::IHttpClient& http;
    platform::IDevice& device;
    platform::IPreferences& preferences;
    const platform::ConsentEndpoints& endpoints;
};

// The player's country.
class RegionCode {
public:
    explicit RegionCode(WebServices web) : _web(web) {}

    // Two lower-case letters; empty when it has never been found out.
    engine::TaskOf<std::string> Get();
    void ClearCache();

    // A response body as one short line for the log.
    static std::string Preview(std::string_view body);

private:
    static constexpr std::string_view PrefKey = "CMP_region_code";
    static constexpr std::string_view PrefsKeyDate = "CMP_date_country_fetched";

    engine::TaskOf<std::optional<std::string>> GetInternal();
    std::optional<std::string> ReadCountry(const platform::HttpResponse& response) const;
    void LogGeoIpFailure(std::string_view reason, const platform::HttpResponse& response) const;

    WebServices _web;
};

// The countries whose players are shown the consent form.
class CmpCountries {
public:
    CmpCountries(WebServices web, std::vector<std::string> builtIn) : _web(web), _codes(std::move(builtIn)) {}

    engine::Task UpdateCountries();
    bool IsCmpRequiredForCountry(std::string_view country) const;

private:
    static constexpr std::string_view PrefsKeyCodes = "CMP_CountryCodes";
    static constexpr std::string_view PrefsKeyDate = "CMP_CountryCodesDate";

    engine::TaskOf<bool> Download();
    bool UseStored();
    void UseCachedCmpCountriesList();

    WebServices _web;
    std::vector<std::string> _codes;
};

}  // namespace consent
