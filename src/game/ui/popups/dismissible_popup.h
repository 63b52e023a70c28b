#pragma once

#include "game/ui/framework/base_popup.h"

namespace game {

// A popup that the back key simply closes.
class DismissiblePopup : public BasePopup {
public:
    bool HandleAndroidBack() override {
        Hide();
        return true;
    }
};

}  // namespace game
