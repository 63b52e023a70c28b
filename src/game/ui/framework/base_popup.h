#pragma once

#include "game/ui/framework/android_back_coordinator.h"
#include "game/ui/framework/view_types.h"

namespace game {

// The base of the dialogs shown over the screens. Several may be open at once, and each closes itself.
class BasePopup : public Component, public IAndroidBackHandler {
public:
    static void Describe(Fields<BasePopup>& fields);

    bool IsVisible() const { return _isVisible; }
    virtual void Show();
    virtual void Hide();

    bool IsAndroidBackHandlerActive() const override { return _isVisible; }
    int AndroidBackPriority() const override { return BackPriority::kPopup + Object().SiblingIndex(); }

    EPopupType PopupType{};  // set by the factory
    Event<> OnClose;         // each handler runs once, at the next Hide

protected:
    // An override calls this one.
    void OnCreate() override { AndroidBackCoordinator::RegisterAndroidBackHandler(this); }

private:
    bool _isVisible = false;
};

}  // namespace game
