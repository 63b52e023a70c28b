/*
 * Dresses the terms window for one language and turns its accept button into a single call of the
 * owner's callback. Initialize does everything in one pass: logos, fonts, texts, buttons, and then
 * a short hidden phase before the window can be used. Hindi takes a path of its own, with
 * re-encoded labels and a separate block in place of the body text. The window does not destroy
 * itself; that is left to the callback.
 */
#include "consent/window/gdpr_window_controller.h"

#include <fmt/format.h>

#include "consent/text/text_tools.h"
#include "consent/text/unicode_to_kruti.h"
#include "consent/text/user_consent_localization.h"
#include "consent/user_consent_settings.h"
#include "consent/window/window_blocks.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"

namespace consent {
namespace {

using namespace engine;

const Registered<GDPRWindowController> registered;

constexpr int kHiddenFrames = 4;
// Set for Thai only; other languages keep the sizes of the template.
constexpr float kThaiLabelSize = 80;
constexpr float kThaiBodySize = 60;
// Hindi, Thai and Arabic letters are finer, and a heavy outline would close them.
constexpr float kFineLinkOutline = 0.3f;
constexpr float kFineAcceptOutline = 1;
// Channels run from 0 to 1, so an alpha of 128 / 255 makes this outline about half transparent.
constexpr Color kLinkOutlineColor{27 / 255.0f, 81 / 255.0f, 232 / 255.0f, 128 / 255.0f};
constexpr Color kAcceptOutlineColor{56 / 255.0f, 165 / 255.0f, 36 / 255.0f, 1};

// "Terms \n of use" splits into "Terms " and " of use", is trimmed on both sides of the break, and
// comes out as "Terms of use".
std::string ToOneLine(std::string_view text) {
    std::vector<std::string> lines = Split(text, '\n');
    for (std::string& line : lines) line = std::string(Trim(line));
    return fmt::format("{}", fmt::join(lines, " "));
}

}  // namespace

void GDPRWindowController::Describe(Fields<GDPRWindowController>& fields) {
    using Window = GDPRWindowController;
    fields.Add("_headerText", &Window::_headerText)
        .Add("_gdprText", &Window::_gdprText)
        .Add("_termsText", &Window::_termsText)
        .Add("_privacyText", &Window::_privacyText)
        .Add("_acceptText", &Window::_acceptText)
        .Add("_acceptButton", &Window::_acceptButton)
        .Add("_termsButton", &Window::_termsButton)
        .Add("_privacyButton", &Window::_privacyButton)
        .Add("thaiFont", &Window::thaiFont)
        .Add("hindiFontChankaya", &Window::hindiFontChankaya)
        .Add("defaultFont", &Window::defaultFont)
        .Add("headerBlockController", &Window::headerBlockController)
        .Add("hindiBlockController", &Window::hindiBlockController)
        .Add("canvasGroup", &Window::canvasGroup);
}

void GDPRWindowController::Initialize(Action onAccept, const UserConsentLanguage& language,
                                      const UserConsentSettings& settings) {
    _onClose = std::move(onAccept);
    headerBlockController->Setup(settings.companyLogo, settings.topLogo);
    SetUpScript(language, settings.companyName);
    SetTexts(language, settings.companyName);
    AddOnClickListener([this] { Close(); });
    LinkButton(*_termsButton, settings.termsLink);
    LinkButton(*_privacyButton, settings.privacyLink);
    // Should Initialize run again, an older Appear must not reveal the window before the new one
    // has counted its frames.
    StopAllRoutines();
    Start(Appear());
}

// _onClose is emptied before the call, so a second click or a nested Close finds nothing to run.
// The local copy keeps the callback alive even if it destroys this window.
void GDPRWindowController::Close() {
    if (const Action accept = std::exchange(_onClose, nullptr)) accept();
}

void GDPRWindowController::AddOnClickListener(Action onAcceptClicked) {
    _acceptButton->OnClick.Subscribe(this, std::move(onAcceptClicked));
}

void GDPRWindowController::SetUpScript(const UserConsentLanguage& language, const std::string& companyName) {
    const Asset<Font>& font = language.IsHindi() ? hindiFontChankaya : language.IsThai() ? thaiFont : defaultFont;
    // The body text is left out because it has its own Thai size and wrapping.
    for (const Ref<Text>& label : {_headerText, _termsText, _privacyText, _acceptText}) {
        label->SetFont(font);
        if (language.IsThai()) label->SetFontSize(kThaiLabelSize);
    }
    _gdprText->SetFont(font);
    _gdprText->SetWrap(!language.GoesOverflow());
    if (language.IsThai()) _gdprText->SetFontSize(kThaiBodySize);

    // Exactly one of the two bodies is active: the plain text, or the Hindi block with its
    // separate company label.
    _gdprText->Object().SetActive(!language.IsHindi());
    hindiBlockController->Object().SetActive(language.IsHindi());
    if (language.IsHindi()) hindiBlockController->SetCompanyName(companyName);

    // Other scripts keep the outlines of the template.
    if (!language.IsHindi() && !language.IsThai() && !language.IsArabic()) return;
    _termsText->SetOutline(kFineLinkOutline, kLinkOutlineColor);
    _privacyText->SetOutline(kFineLinkOutline, kLinkOutlineColor);
    _acceptText->SetOutline(kFineAcceptOutline, kAcceptOutlineColor);
}

void GDPRWindowController::SetTexts(const UserConsentLanguage& language, const std::string& companyName) {
    // The Hindi font expects its own encoding, so Unicode text has to be converted before it
    // reaches a label.
    const auto encoded = [&](const std::string& text) {
        return language.IsHindi() ? UnicodeToKruti::Convert(text) : text;
    };
    _headerText->SetText(encoded(language.Header()));
    // Not converted, since this label is inactive for Hindi.
    _gdprText->SetText(language.Description(companyName));
    // The two links are flattened to one line, while the header and the accept text keep their
    // line breaks.
    _termsText->SetText(ToOneLine(encoded(language.Terms())));
    _privacyText->SetText(ToOneLine(encoded(language.Privacy())));
    _acceptText->SetText(encoded(language.Accept()));
}

void GDPRWindowController::LinkButton(Button& button, std::string link) {
    // The handler owns its copy of the link, so the settings need not outlive the window. _device
    // is read at the click, not here.
    button.OnClick.Subscribe(this, [this, link = std::move(link)] { _device->OpenUrl(link); });
}

// What cannot be seen yet cannot be accepted.
Task GDPRWindowController::Appear() {
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(false);
    // Waits four frames at zero alpha; visibility and input then come back together.
    for (int frame = 0; frame < kHiddenFrames; ++frame) co_await NextFrame();
    canvasGroup->SetAlpha(1);
    canvasGroup->SetInteractable(true);
}

}  // namespace consent
