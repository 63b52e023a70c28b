/*
 * Shows how far the player is, as two level numbers and a filling bar. The numbers are written at
 * the first frame and again when LevelStart is called; the bar asks the level's control for its
 * progress on enabling and in every frame, so it needs no event.
 */
#include "game/ui/hud/level_progress_ui.h"

#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/saturate.h"
#include "game/play/flow/level_progress_control.h"
#include "game/play/flow/run_context.h"

namespace game {

static const Registered<LevelProgressUI, LevelProgressFiller> registered;

void LevelProgressUI::Describe(Fields<LevelProgressUI>& fields) {
    fields.Add("labelA", &LevelProgressUI::labelA)
        .Add("labelB", &LevelProgressUI::labelB)
        .Add("towerJumpIcon", &LevelProgressUI::towerJumpIcon);
}

void LevelProgressUI::Construct(IGameDataService& gameData, RunContext& run) {
    _gameDataService = &gameData;
    _run = &run;
}

void LevelProgressUI::LevelStart() {
    const int completed = _gameDataService->PlayerProgressService().TotalProgress();
    // With 4 levels completed the labels read 5 and 6. Two modes put their own number in labelA;
    // labelB keeps counting from the saved progress.
    int level = SaturatingAdd(completed, 1);
    if (_run->IsMode(GameMode::Challenge)) level = _run->ChallengeIndex;
    if (_run->IsMode(GameMode::TowerJump)) level = _run->TowerJumpLevelId;
    labelA->SetText(std::to_string(level));
    labelB->SetText(std::to_string(SaturatingAdd(completed, 2)));
    towerJumpIcon->SetEnabled(_run->IsMode(GameMode::TowerJump));
}

void LevelProgressFiller::Describe(Fields<LevelProgressFiller>& fields) {
    fields.Add("levelProgress", &LevelProgressFiller::levelProgress);
}

void LevelProgressFiller::UpdateProgress() {
    levelProgress->SetFillAmount(_levelProgressControl->CurrentProgressNormalized());
}

}  // namespace game
