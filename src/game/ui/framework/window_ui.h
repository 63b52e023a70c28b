#pragma once

#include "game/ui/framework/android_back_coordinator.h"
#include "game/ui/framework/view_types.h"

namespace engine {
class Animator;
}

namespace game {

// The base of every screen and of the HUD. Its own object stays active; what shows and hides is `rootView`, below it.
class WindowUI : public Component, public IAndroidBackHandler {
public:
    static void Describe(Fields<WindowUI>& fields);

    EScreenType ScreenType() const { return screenType; }
    bool IsVisible() const { return rootView && rootView->IsActiveSelf(); }

    virtual void Show();
    virtual void Hide();
    // Without events or animation.
    virtual void ForceHide();
    virtual void GoBack();

    bool IsAndroidBackHandlerActive() const override { return IsVisible(); }
    int AndroidBackPriority() const override { return BackPriority::kScreen; }
    bool HandleAndroidBack() override;

protected:
    // Once, when the screen has been created and hidden.
    virtual void OnAwake() {}
    virtual void OnShowBegin() { showBegin.Raise(); }
    virtual void OnHideBegin() { hideBegin.Raise(); }

    Ref<SceneObject> rootView;
    Ref<Animator> animatorUI;  // optional; gets the triggers "show" and "hide"

private:
    void OnCreate() final;

    EScreenType screenType = EScreenType::MainMenuScreen;
    Event<> showBegin;
    Event<> hideBegin;
};

// Stands over everything else while the game waits for something.
class WaitingScreen : public WindowUI {};

}  // namespace game
