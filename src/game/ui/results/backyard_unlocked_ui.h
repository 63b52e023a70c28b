#pragma once

#include "engine/ui/pointer.h"
#include "game/ui/framework/window_ui.h"

namespace game {

class GameManager;

// Announces a new location; a tap anywhere leads to the next level.
class BackyardUnlockedUI : public WindowUI, public IClickListener {
public:
    void Construct(GameManager& gameManager);

private:
    void OnPointerClick(const PointerEvent&) override;

    Ref<GameManager> _gameManager;
};

}  // namespace game
