/*
 * Checks that consent texts come out readable in scripts that need special handling. The first
 * tests take the converters alone, comparing shaped right-to-left text and legacy Hindi with known
 * results. The later ones choose a language as a device would, then build the real window in
 * twelve languages and read back what its labels show.
 */
#include <gmock/gmock.h>

#include "consent/text/right_to_left.h"
#include "consent/text/unicode_to_kruti.h"
#include "consent/text/user_consent_localization.h"
#include "consent/user_consent_settings.h"
#include "consent/window/gdpr_window_controller.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/text/rich_text.h"
#include "support/services_test.h"

namespace consent {
namespace {

using ConsentText = support::EngineTest;

// The results are in visual order, so the first letter of a word stands last. In the second case
// the initial form of beh follows the joined lam-alef; in the third the vowel mark is dropped.
// Numbers and the Latin phrase keep their inner order while moving to the other side of the
// Arabic, and each line is turned on its own.
TEST(RightToLeft, JoinsAndReversesButKeepsLatinAndNumbers) {
    const struct {
        const char *text, *shaped;
    } cases[] = {
        {"لا", "\uFEFB"},
        {"بلا", "\uFEFC\uFE91"},
        {"بَيت", "\uFE96\uFEF4\uFE91"},
        {"باب 2024", "٢٠٢٤ \uFE8F\uFE8E\uFE91"},
        {"ب (Go on).\nد", ".(Go on) \uFE8F\n\uFEA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(ArabicShaper::Fix(c.text), c.shaped) << c.text;
    EXPECT_EQ(ArabicShaper::FixMixed("say لا now"), "say  \uFEFBnow ");
    // This converter reverses everything character by character, Latin included, and joins no
    // letters.
    EXPECT_EQ(TextRtlConverter::SwitchRTL("abc דג"), "גד cba");
}

TEST_F(ConsentText, HindiSurvivesTheLegacyEncoding) {
    // The legacy order differs from Unicode: the short i sign, written f, goes before its
    // consonant or cluster, and the r that sits above a letter, written Z, goes after it.
    EXPECT_EQ(UnicodeToKruti::Convert("कि तर्क स्थिति"), "fd rdZ fLFkfr");
    engine::Text& label = support::Build(R"({"Text": {"font": "fonts/hindi_legacy"}})").Get<engine::Text>();
    for (const char* text : {"उपयोग की शर्तों से सहमत", "पुष्टि करते हैं, क्षमा।", "खेलने और प्रिय आर्थिक ईश्वर", "स्वीकार करें"}) {
        label.SetText(UnicodeToKruti::Convert(text));
        // With the legacy font the label reports Unicode again, so a letter lost on the way in
        // would show up here.
        EXPECT_EQ(label.ShownText(), text);
    }
}

TEST_F(ConsentText, TheDeviceLanguageFallsBackToAnyRegionAndThenToEnglish) {
    const auto texts = engine::Assets::Load<UserConsentLocalization>("UserConsentLocalization");
    const struct {
        const char *locale, *language;
    } cases[] = {{"de-AT", "de-DE"}, {"pt-PT", "pt-BR"}, {"iw-IL", "iw-IL"},
                 {"ar-EG", "ar"},    {"", "en-US"},      {"zh-Hans-CN", "en-US"}};
    for (const auto& c : cases) {
        texts->UseDeviceLanguage(c.locale);
        EXPECT_EQ(texts->GetLocalization().languageIso, c.language) << c.locale;
    }
    // The empty locale falls back to English silently; only the unknown language leaves a message.
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::EndsWith("Can't find language with iso zh-hans!")));
}

using TermsWindow = support::ServicesTest;

// What a reader of each language sees: every letter in a face that has it, Arabic joined, Hindi read back whole.
TEST_F(TermsWindow, ShowsEveryLanguageInLettersItsFontsHave) {
    const auto settings = engine::Assets::Load<UserConsentSettings>("UserConsentSettings");
    const auto texts = engine::Assets::Load<UserConsentLocalization>("UserConsentLocalization");
    for (const char* language : {"en", "de", "fr", "es", "pt", "it", "ru", "tr", "ar", "iw", "hi", "th"}) {
        SCOPED_TRACE(language);
        texts->SetLanguage(language);
        const UserConsentLanguage& entry = texts->GetLocalization();
        auto& window = engine::Instantiate<GDPRWindowController>(settings->popupTemplate);
        window.Initialize({}, entry, *settings);
        support::RunFrames(5);
        std::string shown;
        for (const engine::Ref<engine::Text>& label : window.Object().FindAllInChildren<engine::Text>())
            if (label->Object().IsActive()) shown += label->ShownText() + '\n';
        const std::u32string characters = engine::DecodeUtf8(shown);
        EXPECT_EQ(characters.find(U'\uFFFD'), std::u32string::npos) << shown;
        // These are the plain Arabic letters. Joined text uses presentation forms, which lie
        // outside this range, so a hit means unshaped text.
        EXPECT_TRUE(std::ranges::none_of(characters, [](char32_t c) { return c >= 0x621 && c <= 0x64A; })) << shown;
        EXPECT_THAT(shown, testing::HasSubstr(entry.Header()));
        EXPECT_THAT(shown, testing::HasSubstr(entry.Accept()));
        window.Object().Destroy();
        // Lets a frame pass so that the old window is gone before the next language builds its
        // own.
        support::RunFrames(1);
    }
}

}  // namespace
}  // namespace consent
