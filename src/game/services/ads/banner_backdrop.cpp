/*
 * Fits the layout around the banners: switches the strip behind the banner, sets that strip's
 * height from the banner's estimated size in pixels, and moves a widget's top edge down for a
 * second banner. The banner's size is estimated from the screen alone and does not come from the
 * ads service.
 */
#include "game/services/ads/banner_backdrop.h"

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/data/i_ads_controller.h"
#include "platform/device.h"

namespace game {

static const Registered<BannerBackground, BannerBackResizer, BannerSpaceMaker> registered;

namespace {

// In density-independent units.
constexpr Vec2 kPhoneBanner{320, 50};
constexpr Vec2 kTabletBanner{728, 90};
constexpr float kUnitsPerInch = 160;
constexpr float kTabletInches = 6.5f;

constexpr float kWideAspect = 1.5f;  // height / width
constexpr float kWideTopBannerSpace = 140;

}  // namespace

glm::ivec2 BannerPixelSize(Vec2 screen, float dpi) {
    // The length of the diagonal: 1080 x 1920 at 480 dpi is 2.25 x 4 inches, about 4.6, so a
    // phone.
    const float inches = glm::length(screen / dpi);
    Log::Info("Getting device inches: {}", inches);
    // At 480 dpi the factor is 3, so the phone's banner is 960 x 150 pixels. Fractions of a pixel
    // are cut off.
    return glm::ivec2((inches > kTabletInches ? kTabletBanner : kPhoneBanner) * (dpi / kUnitsPerInch));
}

void BannerBackground::Describe(Fields<BannerBackground>& fields) {
    fields.Add("backgroundImage", &BannerBackground::backgroundImage);
}

void BannerBackground::OnFrame() {
    if (Input::WasDeveloperKeyPressed("b")) ToggleBackground(true);
}

Task BannerBackground::ToggleNextFrame(bool toggle) {
    co_await NextFrame();
    backgroundImage->SetEnabled(toggle);
}

void BannerBackResizer::Describe(Fields<BannerBackResizer>& fields) {
    fields.Add("bannerBack", &BannerBackResizer::bannerBack);
}

void BannerBackResizer::OnFirstFrame() {
    const float topInset = Screen::Size().y - Screen::SafeArea().max.y;
    const glm::ivec2 banner = BannerPixelSize(Screen::Size(), _device->ScreenDpi());
    const float pixels = topInset + static_cast<float>(banner.y) + 1;
    // Heights here are in canvas units: 151 pixels at a scale factor of 2 give 75.5.
    bannerBack->SetHeight(pixels / Canvas::RootOf(bannerBack->Object())->ScaleFactor());
    Log::Info("Screen DPI: {}", _device->ScreenDpi());
    Log::Info("Banner size: {} x {}", banner.x, banner.y);
    Log::Info("Banner back size: {} x {}", bannerBack->Size().x, bannerBack->Size().y);
}

void BannerSpaceMaker::Describe(Fields<BannerSpaceMaker>& fields) {
    fields.Add("safeAreaHeight", &BannerSpaceMaker::safeAreaHeight)
        .Bindable("ApplyTopBannerSpace", &BannerSpaceMaker::ApplyTopBannerSpace)
        .Bindable("ResetBannerSpace", &BannerSpaceMaker::ResetBannerSpace);
}

void BannerSpaceMaker::OnFirstFrame() {
    // A screen of 1536 x 2048 has 1.33 and gets the lower band; one of 1080 x 1920 has 1.78 and
    // keeps the default.
    if (Screen::Size().y / Screen::Size().x < kWideAspect) topBannerSpace = kWideTopBannerSpace;
}

void BannerSpaceMaker::ApplyTopBannerSpace() {
    if (std::exchange(_topBannerSpaceApplied, true)) return;
    SetTopInset(topBannerSpace + (Screen::SafeArea().min.y > 0 ? safeAreaHeight : 0));
}

void BannerSpaceMaker::ResetBannerSpace() {
    // Cleared first, or the call below would return early and leave the band at 0.
    _topBannerSpaceApplied = false;
    SetTopInset(0);
    if (IAdsController::Instance && IAdsController::Instance->EnableDoubleBanner()) ApplyTopBannerSpace();
}

void BannerSpaceMaker::SetTopInset(float inset) {
    RectTransform& rect = Transform();
    // The negative upper offset moves the top edge down by the inset. The left and right offsets
    // are kept, and the bottom one becomes 0.
    rect.SetOffsets({rect.OffsetMin().x, 0}, {rect.OffsetMax().x, -inset});
}

}  // namespace game
