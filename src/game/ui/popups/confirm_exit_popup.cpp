/*
 * Gives the player a choice between quitting the application and staying. The yes button quits at
 * once, while the no button and the back key both just hide the popup.
 */
#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/ui/popups/dismissible_popup.h"

namespace game {

// Asks before the back key ends the game.
class ConfirmExitPopup : public DismissiblePopup {
public:
    static void Describe(Fields<ConfirmExitPopup>& fields);

private:
    void OnCreate() override;

    Ref<Button> yesButton;
    Ref<Button> noButton;
};

static const Registered<ConfirmExitPopup> registered;

void ConfirmExitPopup::Describe(Fields<ConfirmExitPopup>& fields) {
    // Goes straight to BasePopup's fields, as DismissiblePopup in between adds behaviour but has
    // no fields to list.
    fields.Base<BasePopup>()
        .Add("yesButton", &ConfirmExitPopup::yesButton)
        .Add("noButton", &ConfirmExitPopup::noButton);
}

void ConfirmExitPopup::OnCreate() {
    BasePopup::OnCreate();
    yesButton->OnClick.Subscribe(this, [] { Application::Quit(); });
    noButton->OnClick.Subscribe(this, &BasePopup::Hide);
}

}  // namespace game
