/*
 * Plays a consent service whose only lasting state is the answer in the preferences. The usual
 * order is UpdateConsentInfo, LoadForm, then a form, which the view opens on OnFormOpened and ends
 * with Answer. The caller's callback is kept in _whenAnswered meanwhile, and its presence is what
 * marks a form as open.
 */
#include "platform/desktop/services/local_consent.h"

#include "platform/desktop/services/service_context.h"

namespace platform {

namespace {

constexpr std::size_t kPurposeCount = 11;

}  // namespace

void LocalConsent::UpdateConsentInfo(Done done) {
    AskServer(_updated, std::move(done));
}

void LocalConsent::LoadForm(Done done) {
    AskServer(_formLoaded, std::move(done));
}

void LocalConsent::AskServer(bool& reached, Done done) {
    _context.AnswerLater([this, &reached, done] {
        if (!_context.settings.online) return Complete(done, FormError{"No connection"});
        reached = true;
        Complete(done, std::nullopt);
    });
}

ConsentStatus LocalConsent::Status() const {
    // The key's presence decides, not its value, so a refusal counts as Obtained too, also after a
    // restart.
    if (_context.preferences.HasKey(kPurposeConsentsKey)) return ConsentStatus::Obtained;
    return _updated ? ConsentStatus::Required : ConsentStatus::Unknown;
}

PrivacyOptionsRequirement LocalConsent::PrivacyOptionsStatus() const {
    return Status() == ConsentStatus::Unknown ? PrivacyOptionsRequirement::Unknown
                                              : PrivacyOptionsRequirement::Required;
}

void LocalConsent::Reset() {
    _updated = _formLoaded = false;
    _context.preferences.DeleteKey(kPurposeConsentsKey);
    _context.preferences.Save();
}

void LocalConsent::Open(Form form, Done done) {
    if (!_formLoaded || IsFormOpen()) {
        const FormError error{IsFormOpen() ? "A form is already on screen" : "No form has been loaded"};
        return _context.AnswerNextFrame([done, error] { Complete(done, error); });
    }
    // A loaded form serves once; the next one needs another LoadForm.
    _formLoaded = false;
    _whenAnswered = std::move(done);
    OnFormOpened.Raise(form);
}

void LocalConsent::Answer(bool acceptAll) {
    if (!IsFormOpen()) return;
    _context.preferences.SetString(kPurposeConsentsKey, std::string(kPurposeCount, acceptAll ? '1' : '0'));
    _context.preferences.Save();
    // Emptied now, while the callback waits for its turn, so that the callback finds no form open
    // and can show another.
    _context.AnswerNextFrame([done = *std::exchange(_whenAnswered, std::nullopt)] { Complete(done, std::nullopt); });
}

}  // namespace platform
