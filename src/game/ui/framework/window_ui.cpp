/*
 * Gives every window its shared life cycle: creation hides the root and registers for the back
 * key, and showing or hiding toggles the root, raises the matching event and triggers the animator
 * if there is one.
 */
#include "game/ui/framework/window_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/ui/framework/ui_manager.h"

namespace game {

static const Registered<WindowUI, WaitingScreen> registered;

void WindowUI::Describe(Fields<WindowUI>& fields) {
    fields.Add("screenType", &WindowUI::screenType)
        .Add("rootView", &WindowUI::rootView)
        .Add("animatorUI", &WindowUI::animatorUI)
        .Add("showBegin", &WindowUI::showBegin)
        .Add("hideBegin", &WindowUI::hideBegin)
        .Bindable("GoBack", &WindowUI::GoBack);
}

void WindowUI::OnCreate() {
    AndroidBackCoordinator::RegisterAndroidBackHandler(this);
    if (rootView) rootView->SetActive(false);
    OnAwake();
}

void WindowUI::Show() {
    rootView->SetActive(true);
    OnShowBegin();
    if (!animatorUI) return;
    animatorUI->SetTrigger("show");
    // Steps the animator at once, so the trigger starts to act within this call instead of waiting
    // for its next regular update.
    animatorUI->Advance(Time::Delta());
}

void WindowUI::Hide() {
    OnHideBegin();
    if (animatorUI) animatorUI->SetTrigger("hide");
    rootView->SetActive(false);
}

void WindowUI::ForceHide() {
    rootView->SetActive(false);
}

void WindowUI::GoBack() {
    UIManager::GoBack();
}

// GoBack is virtual, so a subclass that overrides it also changes the back key. The press counts
// as handled whatever GoBack did.
bool WindowUI::HandleAndroidBack() {
    GoBack();
    return true;
}

}  // namespace game
