/*
 * Fits pieces of the interface to the screen's shape and its unsafe top edge. The two Lower
 * functions set a fixed anchored height and add nothing to the old one, so repeating a call does
 * no harm.
 */
#include "game/ui/framework/layout_adjusters.h"

#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<SafeScreenResizer, NarrowScreenPositioner> registered;

constexpr float kNarrowScreenY = -130;
constexpr int kTallScreenPixels = 2350;
constexpr float kTallScreenY = -90;

}  // namespace

void LowerOnNarrowScreen(RectTransform& rect) {
    if (UIManager::Instance && UIManager::Instance->IsNarrowScreen()) rect.SetAnchoredY(kNarrowScreenY);
}

void LowerOnTallScreen(RectTransform& rect) {
    if (Screen::Height() > kTallScreenPixels) rect.SetAnchoredY(kTallScreenY);
}

void SafeScreenResizer::Describe(Fields<SafeScreenResizer>& fields) {
    fields.Add("screenRoot", &SafeScreenResizer::screenRoot);
}

void SafeScreenResizer::OnFirstFrame() {
    // With a screen 2400 high and the safe area's top at 2300, the lower offset becomes 100; the
    // horizontal one is kept.
    screenRoot->SetOffsetMin({screenRoot->OffsetMin().x, Screen::Size().y - Screen::SafeArea().max.y});
}

void NarrowScreenPositioner::Describe(Fields<NarrowScreenPositioner>& fields) {
    fields.Add("levelProgress", &NarrowScreenPositioner::levelProgress);
}

}  // namespace game
