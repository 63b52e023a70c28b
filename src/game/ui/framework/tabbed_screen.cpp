/*
 * Gives derived screens a shared back button and tab colours. Describe adds its fields to those of
 * WindowUI, OnAwake connects the button, and PaintTab lets a derived class colour a tab as open or
 * closed.
 */
#include "game/ui/framework/tabbed_screen.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/framework/ui_manager.h"

namespace game {

void TabbedScreen::Describe(Fields<TabbedScreen>& fields) {
    fields.Base<WindowUI>()
        .Add("backBtn", &TabbedScreen::backBtn)
        .Add("activeButtonPanelColor", &TabbedScreen::activeButtonPanelColor)
        .Add("inactiveButtonPanelColor", &TabbedScreen::inactiveButtonPanelColor)
        .Add("activeButtonColor", &TabbedScreen::activeButtonColor)
        .Add("inactiveButtonColor", &TabbedScreen::inactiveButtonColor);
}

void TabbedScreen::OnAwake() {
    backBtn->OnClick.Subscribe(this, &TabbedScreen::OnBackBtnClicked);
}

void TabbedScreen::OnBackBtnClicked() {
    // The screen on top is hidden but stays on the manager's stack, beneath the menu.
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
}

void TabbedScreen::PaintTab(Image& panel, Text& text, bool isOpen) const {
    panel.SetColor(isOpen ? activeButtonPanelColor : inactiveButtonPanelColor);
    text.SetColor(isOpen ? activeButtonColor : inactiveButtonColor);
}

}  // namespace game
