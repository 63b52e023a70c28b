/*
 * A scene component that shows the terms and reports their acceptance once. Its references are
 * filled from the template through Describe, Construct supplies the device, and Initialize then
 * brings the callback, the texts and the links. Both the accept button and outside callers end in
 * Close, which hands over to the callback.
 */
#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "platform/device.h"

namespace engine {
class Button;
class CanvasGroup;
class Font;
class Text;
}  // namespace engine

namespace consent {

class HeaderBlockController;
class HindiBlockController;
class UserConsentLanguage;
struct UserConsentSettings;

// The window that asks the player to accept the terms of use and the privacy policy.
class GDPRWindowController : public engine::Component {
public:
    static void Describe(engine::Fields<GDPRWindowController>& fields);
    // Keeps the address only, so the device must outlive the window.
    void Construct(platform::IDevice& device) { _device = &device; }

    // Neither language nor settings is kept by reference after the call.
    void Initialize(engine::Action onAccept, const UserConsentLanguage& language, const UserConsentSettings& settings);
    // What the accept button does; only the first call counts.
    void Close();
    void AddOnClickListener(engine::Action onAcceptClicked);

private:
    template <class T>
    using Ref = engine::Ref<T>;

    void SetUpScript(const UserConsentLanguage& language, const std::string& companyName);
    void SetTexts(const UserConsentLanguage& language, const std::string& companyName);
    void LinkButton(engine::Button& button, std::string link);
    engine::Task Appear();

    Ref<engine::Text> _headerText;
    Ref<engine::Text> _gdprText;
    Ref<engine::Text> _termsText;
    Ref<engine::Text> _privacyText;
    Ref<engine::Text> _acceptText;
    Ref<engine::Button> _acceptButton;
    Ref<engine::Button> _termsButton;
    Ref<engine::Button> _privacyButton;
    engine::Asset<engine::Font> thaiFont;
    // Needs text that went through UnicodeToKruti.
    engine::Asset<engine::Font> hindiFontChankaya;
    engine::Asset<engine::Font> defaultFont;
    Ref<HeaderBlockController> headerBlockController;
    Ref<HindiBlockController> hindiBlockController;
    Ref<engine::CanvasGroup> canvasGroup;

    // Null until Construct; needed once a link button is clicked.
    platform::IDevice* _device = nullptr;
    // Empty before Initialize and after the first Close, which makes Close do nothing then.
    engine::Action _onClose;
};

}  // namespace consent
