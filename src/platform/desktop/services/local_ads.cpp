/*
 * Stands in for an ad network with placeholder ads. A load puts its format and ad unit in
 * _loading; the later answer moves the pair to _loaded or reports an error. Show takes it out
 * again and fills _onScreen, which Close empties. The game hears of results through the queued
 * Events of a format, while the views are told at once. Loads fail until the answer to Initialize
 * has come. Queued answers hold a bare this, so the object must outlive them.
 */
#include "platform/desktop/services/local_ads.h"

#include <fmt/format.h>

#include "engine/core/names.h"
#include "engine/core/time.h"
#include "platform/desktop/services/service_context.h"
#include "platform/device.h"

namespace platform {

using namespace engine;
using AdSupply = ServiceSettings::AdSupply;

namespace {

AdImpression PlaceholderImpression(AdFormat format, const std::string& adUnit) {
    constexpr const char* kNetwork = "Placeholder";
    switch (format) {
        case AdFormat::Interstitial: return {adUnit, "INTERSTITIAL", kNetwork, 0.004};
        case AdFormat::Rewarded: return {adUnit, "REWARDED", kNetwork, 0.012};
        default: return {adUnit, "BANNER", kNetwork, 0.0002};
    }
}

}  // namespace

void LocalAds::Initialize() {
    _context.AnswerLater([this] {
        _initialized = true;
        _onInitialized.RaiseGuarded();
    });
}

std::string LocalAds::CountryCode() const {
    const std::string locale = _device.Locale();
    const std::size_t dash = locale.rfind('-');
    // The last dash counts, so "zh-Hant-TW" gives "TW"; a locale without a dash gives an empty
    // string.
    return dash == std::string::npos ? "" : locale.substr(dash + 1);
}

void LocalAds::ShowMediationDebugger() {
    std::string report = fmt::format("Initialised: {}\nUser consent: {}\nDo not sell: {}\nUser id set: {}",
                                     _initialized, _hasUserConsent, _doNotSell, !_userId.empty());
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        // Slots pair a format with an ad unit, so one loaded unit is enough for the whole format
        // to read "loaded".
        const bool loaded = std::ranges::any_of(_loaded, [&](const Slot& slot) { return slot.first == format; });
        report += fmt::format("\n{}: {}, {}", EnumName(format), EnumName(Supply(format)), loaded ? "loaded" : "empty");
    }
    OnDebuggerOpened.Raise(report);
}

AdSupply LocalAds::Supply(AdFormat format) const {
    switch (format) {
        case AdFormat::Interstitial: return _context.settings.ads.interstitial;
        case AdFormat::Rewarded: return _context.settings.ads.rewarded;
        case AdFormat::Banner: return _context.settings.ads.banner;
        default: return AdSupply::NoFill;
    }
}

// The first obstacle wins: before initialization the error is NotReady even when offline. A supply
// of FailToShow passes here, since such an ad loads and fails only when shown.
std::optional<AdError> LocalAds::LoadError(AdFormat format) const {
    if (!_initialized) return AdError::NotReady;
    if (!_context.settings.online) return AdError::NoNetwork;
    if (Supply(format) == AdSupply::NoFill) return AdError::NoFill;
    return std::nullopt;
}

void LocalAds::Load(AdFormat format, const std::string& adUnit) {
    if (_verbose) Log::Info("[LocalAds] Loading {} on {}", EnumName(format), adUnit);
    // A second request for a pair still loading adds nothing to the set, so both calls share one
    // answer.
    if (_loading.emplace(format, adUnit).second)
        _context.AnswerLater([this, format, adUnit] { FinishLoad(format, adUnit); });
}

void LocalAds::FinishLoad(AdFormat format, const std::string& adUnit) {
    // Erased before the events go out, so that a handler of LoadFailed can call Load for the same
    // unit; with the pair still in the set, that call would be ignored.
    _loading.erase({format, adUnit});
    if (const std::optional<AdError> error = LoadError(format))
        return Events(format).LoadFailed.RaiseGuarded(adUnit, *error);
    _loaded.emplace(format, adUnit);
    Events(format).Loaded.RaiseGuarded(adUnit);
}

bool LocalAds::IsReady(AdFormat format, const std::string& adUnit) const {
    // Conditions are checked again here: a loaded ad is not ready while the connection is off, but
    // keeps its slot and is ready once it returns.
    return _loaded.contains({format, adUnit}) && !LoadError(format);
}

void LocalAds::Show(AdFormat format, const std::string& adUnit, const std::string& placement) {
    if (!IsReady(format, adUnit) || _onScreen) return FailToShow(format, adUnit, AdError::NotReady);
    // The ad is used up before the display can fail, so a failed one has to be loaded again. A
    // refusal with NotReady above leaves the slot alone.
    _loaded.erase({format, adUnit});
    if (Supply(format) == AdSupply::FailToShow) return FailToShow(format, adUnit, AdError::DisplayFailed);
    _onScreen = FullScreenAd{format, adUnit, placement};
    ReportImpression(format, adUnit);
    OnFullScreenOpened.Raise();
}

void LocalAds::FailToShow(AdFormat format, const std::string& adUnit, AdError error) {
    _context.AnswerLater([=, this] { Events(format).DisplayFailed.RaiseGuarded(adUnit, error); });
}

void LocalAds::ReportImpression(AdFormat format, const std::string& adUnit) {
    _context.AnswerNextFrame([this, format, adUnit] {
        Events(format).Displayed.RaiseGuarded(adUnit);
        Events(format).RevenuePaid.RaiseGuarded(adUnit, PlaceholderImpression(format, adUnit));
    });
}

void LocalAds::Update() {
    if (_onScreen) _onScreen->watchedSeconds += Time::RealDelta();
}

double LocalAds::SecondsUntilReward() const {
    // Clamped so that Close can compare with exactly 0: after 1.2 seconds 1.8 remain, after 4
    // seconds 0 rather than -1.
    return _onScreen ? std::max(0.0, kRewardSeconds - _onScreen->watchedSeconds) : kRewardSeconds;
}

std::string LocalAds::CreativeDetails() const {
    return _creativeDebugger && _onScreen ? _onScreen->adUnit + " / " + _onScreen->placement : "";
}

void LocalAds::Click(AdFormat format) {
    // The unit is picked now, not in the queued answer, because the ad may be closed by then.
    // Without a full-screen ad of this format, the click counts for the banner.
    const std::string adUnit = _onScreen && _onScreen->format == format ? _onScreen->adUnit : _banner.adUnit;
    _context.AnswerNextFrame([this, format, adUnit] { Events(format).Clicked.RaiseGuarded(adUnit); });
}

void LocalAds::Close() {
    if (!_onScreen) return;
    const bool earned = _onScreen->format == AdFormat::Rewarded && SecondsUntilReward() == 0;
    // The ad is copied because _onScreen is emptied below, before this runs. The reward goes out
    // ahead of Hidden, so a handler of Hidden already knows whether it was earned.
    _context.AnswerNextFrame([this, ad = *_onScreen, earned] {
        if (earned) Events(ad.format).ReceivedReward.RaiseGuarded(ad.adUnit, AdReward{"reward", 1});
        Events(ad.format).Hidden.RaiseGuarded(ad.adUnit);
    });
    _onScreen.reset();
}

void LocalAds::CreateBanner(const std::string& adUnit, BannerPosition position) {
    // A shown banner keeps its unit and position. Otherwise it is replaced whole, which also
    // resets the placement and background, so those are to be set after this call.
    if (!_banner.shown) _banner = {adUnit, position};
    Load(AdFormat::Banner, adUnit);
}

void LocalAds::SetBannerPlacement(const std::string& adUnit, const std::string& placement) {
    if (adUnit == _banner.adUnit) _banner.placement = placement;
}

void LocalAds::SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 color) {
    if (adUnit == _banner.adUnit) _banner.background = color;
}

void LocalAds::ShowBanner(const std::string& adUnit) {
    if (_banner.shown) return;
    if (!IsReady(AdFormat::Banner, adUnit)) return FailToShow(AdFormat::Banner, adUnit, AdError::NotReady);
    if (Supply(AdFormat::Banner) == AdSupply::FailToShow)
        return FailToShow(AdFormat::Banner, adUnit, AdError::DisplayFailed);
    // Set before the event, so that its listeners get a banner marked as shown. Unlike in Show,
    // the slot stays in _loaded.
    _banner.shown = true;
    ReportImpression(AdFormat::Banner, adUnit);
    OnBannerShown.Raise(_banner);
}

}  // namespace platform
