/*
 * Fills the parts of the terms window that depend on the logos at hand and on the Hindi font. The
 * two block controllers only switch and fill objects that the template already holds. The glyph
 * component converts its own label without being called by the window.
 */
#include "consent/window/window_blocks.h"

#include "consent/text/unicode_to_kruti.h"
#include "engine/scene/registry.h"
#include "engine/ui/text/rich_text.h"

namespace consent {
namespace {

using namespace engine;

const Registered<HeaderBlockController, HindiBlockController, hindiGlyph> registered;

constexpr size_t kLongCompanyName = 12;  // characters

void Show(Image& image, const Sprite& sprite, bool shown) {
    image.SetSprite(sprite);
    image.Object().SetActive(shown);
}

}  // namespace

void HeaderBlockController::Describe(Fields<HeaderBlockController>& fields) {
    fields.Add("_headerContainer", &HeaderBlockController::_headerContainer)
        .Add("_bigLogoImage", &HeaderBlockController::_bigLogoImage)
        .Add("_smallLogoImage", &HeaderBlockController::_smallLogoImage)
        .Add("_topImage", &HeaderBlockController::_topImage);
}

// Without a company logo the whole header is hidden, even if there is a top image. With the logo
// alone the big image shows; with both, the small logo and the top image do.
void HeaderBlockController::Setup(const Sprite& companyLogo, const Sprite& topImage) {
    _headerContainer->SetActive(static_cast<bool>(companyLogo));
    Show(*_bigLogoImage, companyLogo, companyLogo && !topImage);
    Show(*_smallLogoImage, companyLogo, companyLogo && topImage);
    Show(*_topImage, topImage, companyLogo && topImage);
}

void HindiBlockController::Describe(Fields<HindiBlockController>& fields) {
    fields.Add("shortCompanyNameBlock", &HindiBlockController::shortCompanyNameBlock)
        .Add("longCompanyNameBlock", &HindiBlockController::longCompanyNameBlock)
        .Add("shortCompanyNameTextView", &HindiBlockController::shortCompanyNameTextView)
        .Add("longCompanyNameTextView", &HindiBlockController::longCompanyNameTextView);
}

void HindiBlockController::SetCompanyName(const std::string& name) {
    engine::Log::Info("TADAA!");
    // Counts characters, not bytes, so accented letters do not make a name long: 11 characters
    // still fit the short block, 12 take the long one. Only the chosen block is switched on, so
    // the template should start with both off.
    const bool isShort = DecodeUtf8(name).size() < kLongCompanyName;
    (isShort ? shortCompanyNameBlock : longCompanyNameBlock)->SetActive(true);
    (isShort ? shortCompanyNameTextView : longCompanyNameTextView)->SetText(name);
}

void hindiGlyph::Describe(Fields<hindiGlyph>& fields) {
    fields.Add("hindiText", &hindiGlyph::hindiText);
}

// Converts what the label holds at its first frame. Text set later is not converted and has to
// come already encoded.
void hindiGlyph::OnFirstFrame() {
    hindiText->SetText(UnicodeToKruti::Convert(hindiText->GetText()));
}

}  // namespace consent
