#include "platform/desktop/services/desktop_device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/application.h"
#include "platform/desktop/services/service_context.h"

namespace platform {

using namespace engine;

namespace {

// The logical screen has the density of this phone, scaled to fit.
constexpr Vec2 kPhonePixels{1080, 1920};
constexpr float kPhoneDpi = 420;

// "de_DE.UTF-8@euro" is "de-DE"; "C" and "POSIX" name no language.
std::string FromPosixLocale(std::string_view name) {
    std::string locale(name.substr(0, name.find_first_of(".@")));
    std::ranges::replace(locale, '_', '-');
    return locale == "C" || locale == "POSIX" ? "" : locale;
}

// A phone still calls Hebrew, Yiddish and Indonesian by their old codes, and so does whatever reads its locale.
std::string AsPhoneNamesIt(std::string locale) {
    constexpr std::pair<std::string_view, std::string_view> kOldCodes[] = {{"he", "iw"}, {"yi", "ji"}, {"id", "in"}};
    const std::string_view language = std::string_view(locale).substr(0, locale.find('-'));
    for (const auto& [current, old] : kOldCodes)
        if (language == current) return locale.replace(0, language.size(), old);
    return locale;
}

bool IsOpenable(std::string_view url) {
    const bool knownScheme = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("market://");
    return knownScheme && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

bool DesktopDevice::IsInternetReachable() const {
    return _context.settings.online;
}

std::string DesktopDevice::Locale() const {
    if (!_options.locale.empty()) return AsPhoneNamesIt(_options.locale);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return AsPhoneNamesIt(FromPosixLocale(value));
    return "";
}

bool DesktopDevice::OpenUrl(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Error("[Device] Not an http, https or market link: {}", url);
        return false;
    }
    _context.journal.Record(ESink::Url, url);
    // SDL passes the link to the desktop's opener as one argument, with no shell in between.
    if (!_options.opensLinks || SDL_OpenURL(std::string(url).c_str()) == 0) return true;
    Log::Warning("[Device] Cannot open {}: {}", url, SDL_GetError());
    return false;
}

float DesktopDevice::ScreenDpi() const {
    const Vec2 scale = Screen::Size() / kPhonePixels;
    return kPhoneDpi * std::min(scale.x, scale.y);
}

void DesktopDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::GetAppId(std::function<void(const std::string&)> onSuccess,
                             std::function<void(const std::optional<std::string>&)> onError) {
    _context.AnswerLater([this, onSuccess, onError] {
        if (IsInternetReachable())
            Complete(onSuccess, _context.InstallationId("services.app_id"));
        else
            Complete(onError, "No connection");
    });
}

}  // namespace platform
