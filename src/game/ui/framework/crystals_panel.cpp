/*
 * Shows the gem balance and keeps it current while the panel is enabled. OnEnable reads the
 * balance before it listens for changes, and OnDisable stops listening, so a panel catches up when
 * it is enabled again.
 */
#include "game/ui/framework/crystals_panel.h"

#include "engine/scene/registry.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/ui/framework/layout_adjusters.h"

namespace game {

static const Registered<CrystalsPanel> registered;

void CrystalsPanel::Describe(Fields<CrystalsPanel>& fields) {
    fields.Add("_valueText", &CrystalsPanel::_valueText)
        .Add("_followsScreenShape", &CrystalsPanel::_followsScreenShape);
}

void CrystalsPanel::OnCreate() {
    if (!_followsScreenShape) return;
    LowerOnNarrowScreen(Transform());
    // Both calls set a fixed height, so on a screen that is narrow and tall this one decides: -90,
    // not -130.
    LowerOnTallScreen(Transform());
}

void CrystalsPanel::OnEnable() {
    IPlayerProgressService& progress = _gameDataService->PlayerProgressService();
    SetValue(progress.Gems());
    progress.OnChangeGems.Subscribe(this, &CrystalsPanel::SetValue);
}

void CrystalsPanel::OnDisable() {
    _gameDataService->PlayerProgressService().OnChangeGems.Unsubscribe(this);
}

}  // namespace game
