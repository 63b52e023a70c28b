#include "game/ui/results/backyard_unlocked_ui.h"

#include "engine/scene/registry.h"
#include "game/ui/framework/ui_manager.h"

namespace game {

static const Registered<BackyardUnlockedUI> registered;

void BackyardUnlockedUI::Construct(GameManager& gameManager) {
    _gameManager = gameManager;
}

void BackyardUnlockedUI::OnPointerClick(const PointerEvent&) {
    Hide();  // it has no key, so it is never on the stack
    UIManager::HideAllScreens();
    _gameManager->LevelNext();
}

}  // namespace game
