/*
 * Shows one tower jump level as a tile with its number, stars and lock, and starts the level on a
 * click. GameModesScreen calls Init once after creating the tile and SetParameters each time it
 * refreshes the levels; the latter stores the level number that the result lookup, the lock check
 * and the scene preparation use. A locked tile passes its click back to the screen, which shakes
 * the button of the furthest unlocked level.
 */
#include "game/ui/modes/tower_jump_level_item.h"

#include "engine/animation/tweens.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/modes/game_modes_screen.h"

namespace game {

static const Registered<StarItem, StarItems, TowerJumpLevelItem> registered;

void StarItem::Describe(Fields<StarItem>& fields) {
    fields.Add("starImage", &StarItem::starImage)
        .Add("starOnSprite", &StarItem::starOnSprite)
        .Add("starOffSprite", &StarItem::starOffSprite)
        .Add("starOffColor", &StarItem::starOffColor);
}

void StarItem::Show(const Sprite& sprite, Color color) {
    starImage->SetSprite(sprite);
    starImage->SetColor(color);
}

void StarItems::Describe(Fields<StarItems>& fields) {
    fields.Add("stars", &StarItems::stars);
}

void StarItems::UpdateStars(int count) {
    for (const Ref<StarItem>& star : stars) {
        // The count runs down as the stars are visited: with three stars and a count of 2 they go
        // on, on, off. A count above the number of stars lights them all.
        if (count-- > 0)
            star->EnableStar();
        else
            star->DisableStar();
    }
}

void TowerJumpLevelItem::Describe(Fields<TowerJumpLevelItem>& fields) {
    using Item = TowerJumpLevelItem;
    fields.Add("levelText", &Item::levelText)
        .Add("playBtnRect", &Item::playBtnRect)
        .Add("backgroundImage", &Item::backgroundImage)
        .Add("lockImage", &Item::lockImage)
        .Add("playBtnImage", &Item::playBtnImage)
        .Add("starsObj", &Item::starsObj)
        .Add("playBtn", &Item::playBtn)
        .Add("stars", &Item::stars)
        .Add("unlockedLevelColor", &Item::unlockedLevelColor)
        .Add("unlockedLevelBtnColor", &Item::unlockedLevelBtnColor);
}

void TowerJumpLevelItem::Construct(GameManager& gameManager, IGameDataService& gameData) {
    _gameManager = gameManager;
    _gameDataService = &gameData;
}

void TowerJumpLevelItem::Init(GameModesScreen& screen, Asset<const TowerJumpData> level) {
    gameModesUI = screen;
    towerJumpData = std::move(level);
    playBtn->OnClick.Subscribe(this, &TowerJumpLevelItem::OnPlayBtnClicked);
}

void TowerJumpLevelItem::SetParameters(int index) {
    levelIndex = index;
    // Padded to two digits: 7 reads LEVEL 07 and 12 reads LEVEL 12.
    levelText->SetText(fmt::format("LEVEL {:02}", levelIndex));
    // Without a star won the stars keep the look that they came with.
    if (const int won = _gameDataService->TowerJumpMode().GetTowerJumpLevelResult(levelIndex); won > 0)
        stars->UpdateStars(won);
    CheckIsUnlocked();
}

void TowerJumpLevelItem::CheckIsUnlocked() {
    // Level 1 has no level before it, so the first test keeps the lookup from asking for level 0.
    // Level 5 opens once level 4 has at least one star.
    if (levelIndex == 1 || gameModesUI->IsPreviousLevelCompleted(levelIndex)) UnlockLevel();
}

void TowerJumpLevelItem::UnlockLevel() {
    backgroundImage->SetColor(unlockedLevelColor);
    lockImage->SetEnabled(false);
    playBtnImage->SetColor(unlockedLevelBtnColor);
    starsObj->SetActive(true);
    // Nothing sets this back, so a tile once unlocked stays so for its lifetime.
    isUnlocked = true;
}

void TowerJumpLevelItem::PlayBtnAnimation() {
    // Stops a shake still in progress and puts the button upright, so that repeated clicks do not
    // start from a tilted angle.
    KillTweens(this);
    playBtnRect->SetLocalRotation(kNoRotation);
    ShakeRotation(this, playBtnRect, 1, {.strength = 10});
}

void TowerJumpLevelItem::OnPlayBtnClicked() {
    if (!isUnlocked) return gameModesUI->LastPlayableLevelAnimation();
    _gameManager->PrepareSceneForTowerJump(*towerJumpData, levelIndex);
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
}

}  // namespace game
