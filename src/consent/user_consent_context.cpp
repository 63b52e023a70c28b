/*
 * Keeps the player's answers in the preferences, so that the steps can tell on a later start what
 * need not be asked again. The terms are remembered by version and the CMP answer by its time,
 * which lets it expire. Setters save at once, so an answer survives if the game is closed right
 * after it.
 */
#include "consent/user_consent_context.h"

#include "consent/consent_log.h"
#include "engine/core/date_time.h"

namespace consent {
namespace {

using engine::DateTime;

// Changing one of these keys makes the answers already stored on devices unreachable.
constexpr std::string_view PrefsConsentKey = "cons";
constexpr std::string_view PrefsAttKey = "consatt";
constexpr std::string_view PrefsCmpKey = "conscmp";
constexpr std::string_view PrefsVarnelVersion = "consver";
constexpr std::string_view PrefsTermsPrivacyVersion = "constpver";
constexpr std::chrono::days kAnswerLifetime(30);

// "03/01/2027 09:00:00", the month first.
std::string WriteTime(DateTime time) {
    // The offsets cut up a text such as "2027-03-01T09:00:00Z"; whatever follows the seconds is
    // dropped.
    const std::string iso = time.ToString();
    return fmt::format("{}/{}/{} {}", iso.substr(5, 2), iso.substr(8, 2), iso.substr(0, 4), iso.substr(11, 8));
}

std::optional<DateTime> ReadTime(std::string_view text) {
    // The length check also keeps the substr calls below within the text. ReadTime must accept
    // exactly what WriteTime produces, or each stored answer would be discarded.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/') return std::nullopt;
    return DateTime::Parse(
        fmt::format("{}-{}-{}T{}Z", text.substr(6, 4), text.substr(0, 2), text.substr(3, 2), text.substr(11)));
}

}  // namespace

bool UserConsentContext::GdprConsent() const {
    return _preferences.GetInt(PrefsConsentKey) > 0;
}

void UserConsentContext::SetGdprConsent(bool accepted) {
    if (accepted)
        _preferences.SetInt(PrefsConsentKey, 1);
    else
        _preferences.DeleteKey(PrefsConsentKey);
    _preferences.Save();
}

bool UserConsentContext::GdprEverAnswered() const {
    return _preferences.HasKey(PrefsConsentKey);
}

bool UserConsentContext::IsTermsPrivacyVersionMatch(const engine::Version& version) const {
    // Compares for equality, so going back to an older version of the terms asks again as well.
    return _preferences.GetString(PrefsTermsPrivacyVersion) == version.ToString();
}

void UserConsentContext::SaveTermsPrivacyVersion(const engine::Version& version) {
    Store(PrefsTermsPrivacyVersion, version.ToString());
}

bool UserConsentContext::CmpEverShown() const {
    const std::string stored = _preferences.GetString(PrefsCmpKey);
    if (stored.empty()) return false;
    const std::optional<DateTime> answered = ReadTime(stored);
    // A date that cannot be read is deleted and counts as never shown, although the method is
    // const. An expired one stays stored: 29 days old still counts, 30 days does not.
    if (!answered) _preferences.DeleteKey(PrefsCmpKey);
    return answered && DateTime::UtcNow() - *answered < kAnswerLifetime;
}

void UserConsentContext::SetCmpAnswered() {
    Store(PrefsCmpKey, WriteTime(DateTime::UtcNow()));
}

void UserConsentContext::ResetCmpAnswered() {
    _preferences.DeleteKey(PrefsCmpKey);
    _preferences.Save();
}

bool UserConsentContext::AttEverAnswered() const {
    // Records only that the question was answered, not what the answer was.
    return _preferences.HasKey(PrefsAttKey);
}

void UserConsentContext::SetAttAnswered() {
    _preferences.SetInt(PrefsAttKey, 1);
    _preferences.Save();
}

void UserConsentContext::SaveVersionOfVarnelAsCurrent() {
    Store(PrefsVarnelVersion, _version.ToString());
    Log("Save current version of Varnel: {0}!", _version.ToString());
}

void UserConsentContext::Store(std::string_view key, std::string_view text) {
    _preferences.SetString(key, text);
    _preferences.Save();
}

}  // namespace consent
