/*
 * Turns the calls of the analytics, attribution and social interfaces into journal entries, and
 * gives delayed answers through the context's queue. Analytics passes events on only while
 * collection is enabled and its dependency check is set to pass; consent is recorded regardless.
 * Attribution must be initialised before Start. Social events do not wait for Initialize, which
 * only changes what IsInitialized reports.
 */
#include "platform/desktop/services/local_reporting.h"

#include "platform/desktop/services/service_context.h"

namespace platform {

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    _context.AnswerLater([this, done] {
        if (!IsAvailable()) return Complete(done, DependencyStatus::UnavailableOther);
        // The caller is told first, so a listener that it adds in its callback still gets the
        // token. The token comes only online, and it is the same at each check because the
        // installation id is kept in the preferences.
        Complete(done, DependencyStatus::Available);
        if (_context.settings.online) _onMessagingToken.Raise(_context.InstallationId("services.messaging_id"));
    });
}

// Without what it depends on the service cannot work at all: what it is sent goes nowhere.
bool LocalAnalytics::IsAvailable() const {
    return _context.settings.analytics.check == ServiceSettings::DependencyCheck::Pass;
}

// Sessions are cut by whoever reads the events, so the time-out is only made known.
void LocalAnalytics::SetSessionTimeout(std::chrono::seconds timeout) {
    engine::Log::Info("[LocalAnalytics] A session ends after {} s without an event", timeout.count());
}

void LocalAnalytics::SetConsent(const ConsentSignals& signals) {
    const auto status = [](bool granted) { return granted ? "Granted" : "Denied"; };
    _context.journal.Record(ESink::Consent, "consent",
                            {{"AnalyticsStorage", status(signals.analyticsStorage)},
                             {"AdStorage", status(signals.adStorage)},
                             {"AdUserData", status(signals.adUserData)},
                             {"AdPersonalization", status(signals.adPersonalization)}});
}

void LocalAnalytics::LogEvent(std::string_view name, const EventParams& params) {
    // The debug line is logged even when the event itself is dropped below.
    if (_context.preferences.GetString(kDebugModeKeys.front()) == "true")
        engine::Log::Info("[LocalAnalytics] {}", name);
    if (_collecting && IsAvailable()) _context.journal.Record(ESink::Analytics, name, params);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // Goes through LogEvent, so a property is dropped under the same conditions as an event.
    LogEvent("user_property", {{name, value}});
}

void LocalAttribution::Initialize(const std::string& developerKey, const std::optional<std::string>& /*appId*/) {
    // The key is only tested for being present and is not kept.
    if (developerKey.empty()) throw std::invalid_argument("the attribution service needs a developer key");
    _initialized = true;
}

void LocalAttribution::Start() {
    if (!_initialized) throw std::logic_error("the attribution service was started before it was initialised");
    Record("start");
}

void LocalAttribution::SetCustomerUserId(const std::string& id) {
    Record("customer_user_id", {{"id", id}});
}

void LocalAttribution::UpdateUninstallToken(const std::string& /*token*/) {
    Record("uninstall_token");
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const EventParams& additional) {
    EventParams params = {{"monetization_network", revenue.monetizationNetwork},
                          {"mediation_network", revenue.mediationNetwork},
                          {"currency", revenue.currency},
                          {"revenue", revenue.revenue}};
    // The additional parameters follow the fixed four. When one of them repeats a name, such as
    // currency, the later value wins in JournalEntry::ToJson.
    params.insert(params.end(), additional.begin(), additional.end());
    Record("ad_revenue", std::move(params));
}

void LocalAttribution::Record(std::string_view name, EventParams params) {
    if (_debug) engine::Log::Info("[LocalAttribution] {}", name);
    _context.journal.Record(ESink::Attribution, name, std::move(params));
}

void LocalSocial::Initialize() {
    // IsInitialized stays false until the configured latency has passed and the answer is given.
    _context.AnswerLater([this] { _initialized = true; });
}

void LocalSocial::LogAppEvent(std::string_view name, std::optional<double> valueToSum, const EventParams& params) {
    EventParams all = params;
    // Without a value the parameter is left out, so that a reader can tell none from 0.
    if (valueToSum) all.emplace_back("value_to_sum", *valueToSum);
    _context.journal.Record(ESink::Social, name, std::move(all));
}

}  // namespace platform
