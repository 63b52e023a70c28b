#pragma once

#include "engine/core/event.h"
#include "platform/consent_sdk.h"

namespace platform {

class ServiceContext;

// A consent service that asks everyone it is asked about, with a form of two answers.
class LocalConsent final : public IConsentSdk {
public:
    explicit LocalConsent(ServiceContext& context) : _context(context) {}

    void UpdateConsentInfo(Done done) override;
    ConsentStatus Status() const override;
    PrivacyOptionsRequirement PrivacyOptionsStatus() const override;
    void Reset() override;
    void LoadForm(Done done) override;
    void ShowForm(Done done) override { Open(Form::Consent, std::move(done)); }
    void ShowPrivacyOptionsForm(Done done) override { Open(Form::PrivacyOptions, std::move(done)); }

    // For the view: the first question, or the same one asked again from the game's settings.
    enum class Form { Consent, PrivacyOptions };
    engine::Event<Form> OnFormOpened;
    bool IsFormOpen() const { return _whenAnswered.has_value(); }
    void Answer(bool acceptAll);

private:
    // Answers after the latency; `reached` is set when there is a connection then.
    void AskServer(bool& reached, Done done);
    void Open(Form form, Done done);

    ServiceContext& _context;
    std::optional<Done> _whenAnswered;
    bool _updated = false;
    bool _formLoaded = false;
};

}  // namespace platform
