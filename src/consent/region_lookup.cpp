/*
 * Finds out the player's country and the countries that need the consent form, each from a server
 * with the preferences as the store. Both follow one path: WasFetchedToday tells whether the
 * stored answer will do, Fetch asks with a time limit, the body is checked, and StoreFetched saves
 * only what has passed the check. After a failure RegionCode returns what is stored, while
 * CmpCountries takes its stored list or, without a readable one, keeps the list it holds.
 */
#include "consent/region_lookup.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "consent/consent_log.h"
#include "consent/text/text_tools.h"
#include "engine/core/application.h"
#include "engine/core/time.h"

namespace consent {
namespace {

using engine::Task;
using engine::TaskOf;
using platform::HttpResponse;

constexpr int RequestTimeoutSeconds = 7;
constexpr size_t LogBodyPreviewChars = 300;

std::string Today() {
    // The size of the literal counts its closing NUL, so this is 11 - 1 = 10 characters, the
    // length of the date alone.
    return engine::DateTime::Now().ToString().substr(0, std::size("yyyy-MM-dd") - 1);
}

// Compares calendar days, not hours: an answer stored a minute before midnight is out of date a
// minute after it. Developer mode makes this false, so the server is asked every time.
bool WasFetchedToday(const platform::IPreferences& preferences, std::string_view key, std::string_view dateKey) {
    return !engine::Application::IsDeveloperMode() && preferences.HasKey(key) &&
           preferences.GetString(dateKey) == Today();
}

void StoreFetched(platform::IPreferences& preferences, std::string_view key, std::string_view dateKey,
                  std::string_view text) {
    // The callers come here only with a checked answer, so a failed fetch leaves both the last
    // good answer and its date alone.
    preferences.SetString(key, text);
    preferences.SetString(dateKey, Today());
    preferences.Save();
}

// Nothing when the time has run out.
TaskOf<std::optional<HttpResponse>> Fetch(platform::IHttpClient* http, std::string url) {
    const std::unique_ptr<platform::IHttpRequest> request = http->Get(url, std::chrono::seconds(RequestTimeoutSeconds));
    // A limit of its own beside the request's: the wait ends even if the request never reports
    // that it is done.
    const double deadline = engine::Time::RealNow() + RequestTimeoutSeconds;
    while (!request->IsDone()) {
        // Checked only after IsDone, so an answer that is there by this frame still counts,
        // however late the frame. Returning also destroys the request.
        if (engine::Time::RealNow() > deadline) co_return std::nullopt;
        co_await engine::NextFrame();
    }
    co_return request->Response();
}

// A server's bytes may hold terminal commands, a NUL that ends the line, or text in no encoding at all: the log gets
// printable ASCII, line breaks as blanks and every other byte as \xNN, with a backslash doubled so that no text of the
// server's reads as such an escape.
void AppendPrintable(std::string& line, char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\r' || c == '\n')
        line += ' ';
    else if (c == '\\')
        line += "\\\\";
    else if (byte >= ' ' && byte <= '~')
        line += c;
    else
        line += fmt::format("\\x{:02x}", byte);
}

// Case and outer blanks do not matter: " DE " gives "de", while "DEU" and "D1" give nothing.
std::optional<std::string> AsCountryCode(std::string_view text) {
    const std::string code = ToLowerAscii(Trim(text));
    const bool isValid = code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
    return isValid ? std::optional(code) : std::nullopt;
}

// None unless every entry is a code, blanks around it aside: a list of which some entries did not come through, or
// whatever else answers in the server's place, such as a portal's web page, would leave out countries that ask. An
// entry of blanks alone, as a trailing comma leaves, is no entry.
std::vector<std::string> ReadCountryCodes(std::string_view text) {
    std::vector<std::string> codes;
    for (const std::string& entry : Split(text, ',')) {
        if (Trim(entry).empty()) continue;
        const std::optional<std::string> code = AsCountryCode(entry);
        // One bad entry discards the codes read so far: "de, FR," gives de and fr, but "de,fra"
        // gives an empty list.
        if (!code) return {};
        codes.push_back(*code);
    }
    return codes;
}

}  // namespace

TaskOf<std::string> RegionCode::Get() {
    platform::IPreferences& preferences = _web.preferences;
    if (WasFetchedToday(preferences, PrefKey, PrefsKeyDate)) {
        Log("Not fetching geoip, since last successful fetch was less than 1 day ago.");
        co_return preferences.GetString(PrefKey);
    }
    if (preferences.HasKey(PrefKey) && !preferences.HasKey(PrefsKeyDate))
        Log("No date saved for last successful geoip fetch.");
    const std::optional<std::string> found = co_await GetInternal();
    if (found) StoreFetched(preferences, PrefKey, PrefsKeyDate, *found);
    // Read back from the store, so that a fresh answer and, after a failure, the one of an earlier
    // day leave by the same way.
    co_return preferences.GetString(PrefKey);
}

TaskOf<std::optional<std::string>> RegionCode::GetInternal() {
    const std::optional<HttpResponse> response = co_await Fetch(&_web.http, _web.endpoints.geoIpUrl);
    // A body that is there but holds no usable country is logged by ReadCountry, so it does not
    // reach the failure log below.
    if (response && response->success && !Trim(response->body).empty()) co_return ReadCountry(*response);
    // A timeout has no response, so a default one supplies the fields for the log line.
    LogGeoIpFailure(!response           ? "timeout"
                    : response->success ? "empty_body"
                                        : "request_failed",
                    response.value_or(HttpResponse()));
    co_return std::nullopt;
}

std::optional<std::string> RegionCode::ReadCountry(const HttpResponse& response) const {
    // With the last argument false, broken JSON does not throw: it gives a discarded value, which
    // is no object and so takes the branch below.
    const nlohmann::json answer = nlohmann::json::parse(response.body, nullptr, false);
    if (!answer.is_object()) {
        LogError("GeoIP answer is no JSON object. url={0} bodyPreview={1}", _web.endpoints.geoIpUrl,
                 Preview(response.body));
        return std::nullopt;
    }
    const auto member = answer.find("country_code");
    // The type is tested before the conversion, which would throw for a number or a null.
    const auto code =
        member != answer.end() && member->is_string() ? AsCountryCode(member->get<std::string>()) : std::nullopt;
    if (!code) {
        LogError("GeoIP missing country_code. url={0} http={1} bodyPreview={2}", _web.endpoints.geoIpUrl,
                 response.status, Preview(response.body));
    }
    return code;
}

void RegionCode::LogGeoIpFailure(std::string_view reason, const HttpResponse& response) const {
    Log("GeoIP failure. reason={0} url={1} http={2} error={3} bodyPreview={4}", reason, _web.endpoints.geoIpUrl,
        response.status, response.error.empty() ? "unknown" : response.error, Preview(response.body));
}

void RegionCode::ClearCache() {
    // The date stays behind, but without the code WasFetchedToday is false, so the next Get asks
    // the server.
    _web.preferences.DeleteKey(PrefKey);
}

std::string RegionCode::Preview(std::string_view body) {
    if (body.empty()) return "<empty>";
    std::string line;
    // The limit counts bytes of the body, not of the result: 300 bytes that all need a \xNN escape
    // become 1200 characters.
    for (const char c : body.substr(0, LogBodyPreviewChars)) AppendPrintable(line, c);
    return body.size() > LogBodyPreviewChars ? line + "..." : line;
}

Task CmpCountries::UpdateCountries() {
    Log("Try update CMP countries list.");
    // UseStored is part of the condition, so a list dated today that cannot be read leads on to a
    // download.
    if (WasFetchedToday(_web.preferences, PrefsKeyCodes, PrefsKeyDate) && UseStored()) {
        Log("Using cached CMP countries list, since last update was today");
    } else if (!_web.device.IsInternetReachable()) {
        Log("Can't download CMP countries list, no internet connection, using cached one");
        UseCachedCmpCountriesList();
    } else {
        const bool downloaded = co_await Download();
        if (!downloaded) UseCachedCmpCountriesList();
    }
}

TaskOf<bool> CmpCountries::Download() {
    const std::optional<HttpResponse> response = co_await Fetch(&_web.http, _web.endpoints.countriesUrl);
    if (!response) {
        Log("UpdateCountries: manual timeout");
    } else if (!response->success) {
        Log("Failed to download CMP countries list: {}", response->error);
    } else if (Trim(response->body).empty()) {
        // Told apart from a refused list only for the log: neither changes _codes or the store.
        LogWarning("Downloaded CMP countries list is empty");
    } else if (std::vector<std::string> codes = ReadCountryCodes(response->body); codes.empty()) {
        // A body of commas alone holds no entry, so it ends here too.
        LogWarning("Downloaded CMP countries list refused, since not every entry is a country code: {}",
                   RegionCode::Preview(response->body));
    } else {
        _codes = std::move(codes);
        // Saved in the cleaned form, which ReadCountryCodes can read back: "DE, fr" is stored as
        // "de,fr".
        const std::string list = fmt::format("{}", fmt::join(_codes, ","));
        Log("Using downloaded country list: {}", list);
        StoreFetched(_web.preferences, PrefsKeyCodes, PrefsKeyDate, list);
        Log("CMP countries list updated and saved");
        co_return true;
    }
    co_return false;
}

bool CmpCountries::UseStored() {
    std::vector<std::string> stored = ReadCountryCodes(_web.preferences.GetString(PrefsKeyCodes));
    // Leaves _codes untouched when the stored text is absent or unreadable.
    if (stored.empty()) return false;
    _codes = std::move(stored);
    return true;
}

void CmpCountries::UseCachedCmpCountriesList() {
    // On false _codes still holds the list from the constructor, unless an earlier update has
    // replaced it.
    if (UseStored())
        Log("Using stored CMP countries list: {}", fmt::join(_codes, ","));
    else
        Log("Using built-in CMP countries list");
}

bool CmpCountries::IsCmpRequiredForCountry(std::string_view country) const {
    // An exact comparison: downloaded and stored codes are lower case, as is what RegionCode::Get
    // returns, so "DE" would not match "de". An empty country matches none of those codes.
    return std::ranges::count(_codes, country) != 0;
}

}  // namespace consent
