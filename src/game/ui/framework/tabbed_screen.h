#pragma once

#include "game/ui/framework/window_ui.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The base of the screens that the main menu opens on a pair of tabs.
class TabbedScreen : public WindowUI {
public:
    static void Describe(Fields<TabbedScreen>& fields);
    int AndroidBackPriority() const override { return BackPriority::kMetaScreen; }

    void OnBackBtnClicked();

protected:
    // An override calls this one.
    void OnAwake() override;
    void PaintTab(Image& panel, Text& text, bool isOpen) const;

    Ref<Button> backBtn;

private:
    Color activeButtonPanelColor;
    Color inactiveButtonPanelColor;
    Color activeButtonColor;
    Color inactiveButtonColor;
};

}  // namespace game
