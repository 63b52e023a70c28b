#include "game/ui/framework/crystals_panel.h"

#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/ui/framework/layout_adjusters.h"

namespace game {
namespace {

const Registered<CrystalsPanel> registered;

constexpr int kTallScreenPixels = 2350;
constexpr float kTallScreenY = -90;

}  // namespace

void CrystalsPanel::Describe(Fields<CrystalsPanel>& fields) {
    fields.Add("_valueText", &CrystalsPanel::_valueText)
        .Add("_followsScreenShape", &CrystalsPanel::_followsScreenShape);
}

void CrystalsPanel::OnCreate() {
    if (!_followsScreenShape) return;
    LowerOnNarrowScreen(Transform());
    if (Screen::Height() > kTallScreenPixels) Transform().SetAnchoredY(kTallScreenY);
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
