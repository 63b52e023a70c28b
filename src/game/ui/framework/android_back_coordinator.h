#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

// The higher wins; of equals, the one registered later.
struct BackPriority {
    static constexpr int kScreen = 0;
    static constexpr int kGameOver = 100;
    static constexpr int kMetaScreen = 150;
    static constexpr int kOffer = 200;
    static constexpr int kPopup = 1000;  // plus its place among the popups
};

class IAndroidBackHandler {
public:
    virtual bool IsAndroidBackHandlerActive() const = 0;
    virtual int AndroidBackPriority() const = 0;
    // False declines the press, which is then lost: no other handler is asked.
    virtual bool HandleAndroidBack() = 0;

protected:
    ~IAndroidBackHandler() = default;
};

// Turns each press of the back key into one action. The handlers are kept across scenes; a destroyed one drops out.
class AndroidBackCoordinator : public Component {
public:
    static void RegisterAndroidBackHandler(Ref<IAndroidBackHandler> handler);
    static void UnregisterAndroidBackHandler(Ref<IAndroidBackHandler> handler);
    // True when the press was used or swallowed.
    static bool TryHandleAndroidBack();

    // While a block is open, every press is swallowed.
    static void PushAndroidBackBlock();
    static void PopAndroidBackBlock();

private:
    void OnFrame() override;
};

}  // namespace game
