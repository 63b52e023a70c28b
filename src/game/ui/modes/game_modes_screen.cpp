/*
 * Switches one screen between the mode tiles and the tower jump levels, and hands out the reward
 * for collecting all stars. Level tiles are created once on awake, one per data asset. Opening the
 * levels numbers them, refreshes their locks and compares the stored stars with the possible total
 * to choose the reward state. The towerJumpLevelsOpened flag tells the close button whether to go
 * back to the modes or to the main menu. Hiding the screen closes the levels, so the next show
 * starts at the modes.
 */
#include "game/ui/modes/game_modes_screen.h"

#include <ranges>

#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/data/saturate.h"
#include "game/ui/framework/layout_adjusters.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/modes/game_mode_item.h"
#include "game/ui/modes/tower_jump_level_item.h"
#include "game/ui/popups/rate_us_popup.h"

namespace game {
namespace {

const Registered<GameModesScreen> registered;

// Sets the total needed for the reward: ten level tiles make 30 stars.
constexpr int kStarsPerLevel = 3;
constexpr int kAllStarsGems = 500;

}  // namespace

void GameModesScreen::Describe(Fields<GameModesScreen>& fields) {
    using Modes = GameModesScreen;
    fields.Base<WindowUI>()
        .Add("closeBtn", &Modes::closeBtn)
        .Add("claimRewardBtn", &Modes::claimRewardBtn)
        .Add("tapToContinueBtn", &Modes::tapToContinueBtn)
        .Add("collectedStarsText", &Modes::collectedStarsText)
        .Add("towerJumpRewardObj", &Modes::towerJumpRewardObj)
        .Add("towerJumpRewardReadyObj", &Modes::towerJumpRewardReadyObj)
        .Add("towerJumpRewardClaimedObj", &Modes::towerJumpRewardClaimedObj)
        .Add("rewardUI", &Modes::rewardUI)
        .Add("scrollRectObj", &Modes::scrollRectObj)
        .Add("claimBtnRect", &Modes::claimBtnRect)
        .Add("backBtnRect", &Modes::backBtnRect)
        .Add("towerJumpLevelsObj", &Modes::towerJumpLevelsObj)
        .Add("towerJumpTopPanel", &Modes::towerJumpTopPanel)
        .Add("towerJumpReward", &Modes::towerJumpReward)
        .Add("gameModesObj", &Modes::gameModesObj)
        .Add("towerJumpRewardBottle", &Modes::towerJumpRewardBottle)
        .Add("gamemodes", &Modes::gamemodes)
        .Add("levelsFolder", &Modes::levelsFolder)
        .Add("levelItemTemplate", &Modes::levelItemTemplate)
        .Add("levelsRoot", &Modes::levelsRoot);
}

void GameModesScreen::Construct(IGameDataService& gameData, GameManager& gameManager, RunContext& run) {
    _gameDataService = &gameData;
    _gameManager = gameManager;
    _run = &run;
}

void GameModesScreen::OnAwake() {
    closeBtn->OnClick.Subscribe(this, &GameModesScreen::OnCloseButtonClick);
    claimRewardBtn->OnClick.Subscribe(this, &GameModesScreen::OnClaimRewardBtnClick);
    tapToContinueBtn->OnClick.Subscribe(this, &GameModesScreen::OnTapToContinueClick);
    ShakeRotation(this, claimBtnRect->Object(), 1, {.strength = 5}).LoopForever();
    // Through this event the reward bottle is hidden while the rate-us popup is shown.
    RateUsPopup::StateChanged.Subscribe(this, &GameModesScreen::OnRateUsScreenStateChanged);
    LowerOnTallScreen(*backBtnRect);
    CreateLevelTiles();
}

void GameModesScreen::CreateLevelTiles() {
    // Tile order decides the level numbers, since SetParametersForTowerJumpLevels counts through
    // the tiles from 1. An asset added in the middle shifts the numbers after it, while stored
    // results are looked up by number.
    for (const std::string& name : Assets::List(levelsFolder)) {
        auto& tile = Instantiate<TowerJumpLevelItem>(levelItemTemplate, levelsRoot.Get());
        tile.Init(*this, Assets::Load<TowerJumpData>(name));
        towerJumpLevels.emplace_back(tile);
    }
}

void GameModesScreen::Show() {
    WindowUI::Show();
    // Checked on each show, because the endless record may have grown since the last one.
    for (const Ref<GameModeItem>& tile : gamemodes) tile->CheckIsUnlocked();
}

void GameModesScreen::Hide() {
    WindowUI::Hide();
    CloseTowerJumpLevels();
}

// Peels off one layer per press. With the reward open over the levels, the first press hides the
// reward, the second closes the levels and the third shows the main menu. The result is true in
// each case, so the press counts as handled.
bool GameModesScreen::HandleAndroidBack() {
    if (rewardUI->IsActiveSelf())
        OnTapToContinueClick();
    else
        OnCloseButtonClick();
    return true;
}

void GameModesScreen::OnCloseButtonClick() {
    if (towerJumpLevelsOpened) return CloseTowerJumpLevels();
    UIManager::ShowScreen(EScreenType::MainMenuScreen);
    // Skipped when the run is already endless, which spares preparing the same mode again.
    if (!_run->IsMode(GameMode::Endless)) _gameManager->PrepareModeScene(GameMode::Endless);
}

void GameModesScreen::ShowTowerJumpLevels() {
    // The cast gives null if the manager returns no screen or one of another type, and then no
    // levels are opened.
    if (auto* screen = dynamic_cast<GameModesScreen*>(UIManager::ShowScreen(EScreenType::GameModesScreen)))
        screen->OpenTowerJumpLevels();
}

void GameModesScreen::OpenTowerJumpLevels() {
    SetLevelsOpened(true);
    SetParametersForTowerJumpLevels();
}

void GameModesScreen::CloseTowerJumpLevels() {
    SetLevelsOpened(false);
    HideRewardStates();
}

void GameModesScreen::SetLevelsOpened(bool opened) {
    towerJumpLevelsOpened = opened;
    // The two groups are opposites and take each other's place, so every switch has to set both.
    for (const auto& view : {towerJumpLevelsObj, towerJumpTopPanel, towerJumpReward}) view->SetActive(opened);
    for (const auto& view : {gameModesObj, scrollRectObj}) view->SetActive(!opened);
}

void GameModesScreen::HideRewardStates() {
    for (const auto& view : {towerJumpRewardObj, towerJumpRewardReadyObj, towerJumpRewardClaimedObj})
        view->SetActive(false);
}

void GameModesScreen::SetParametersForTowerJumpLevels() {
    int levelCount = 0;
    // The counter numbers the tiles from 1 and ends as their count, which the total below uses.
    for (const Ref<TowerJumpLevelItem>& tile : towerJumpLevels) tile->SetParameters(++levelCount);

    const int sum = CollectedStars();
    const int total = kStarsPerLevel * levelCount;
    const bool isClaimed = _gameDataService->TowerJumpMode().TowerJumpRewardClaimed();
    collectedStarsText->SetText(fmt::format("{}/{}", sum, total));
    // Exactly one of the three is active. Out of 30, 29 stars show the first, and 30 show the
    // second until the reward is claimed and the third afterwards. Using >= keeps a stored sum
    // above the total in the earned states.
    towerJumpRewardObj->SetActive(sum < total);
    towerJumpRewardReadyObj->SetActive(sum >= total && !isClaimed);
    towerJumpRewardClaimedObj->SetActive(sum >= total && isClaimed);
}

// Levels are won in order, so the results are those of levels 1 to N.
int GameModesScreen::CollectedStars() const {
    const ITowerJumpMode& tower = _gameDataService->TowerJumpMode();
    int sum = 0;
    for (int level = 1; level <= std::ssize(tower.TowerJumpLevelResults()); ++level)
        sum = SaturatingAdd(sum, tower.GetTowerJumpLevelResult(level));  // a stored count may be anything
    return sum;
}

bool GameModesScreen::IsPreviousLevelCompleted(int levelIndex) const {
    // Asks for the level below, so callers deal with level 1 themselves, as TowerJumpLevelItem
    // does.
    return _gameDataService->TowerJumpMode().GetTowerJumpLevelResult(levelIndex - 1) > 0;
}

TowerJumpLevelItem* GameModesScreen::GetLastAvailableLevel() const {
    // Searching from the end finds the highest unlocked tile first. Null means that no tile is
    // unlocked yet, for instance before the levels were first opened.
    for (const Ref<TowerJumpLevelItem>& tile : towerJumpLevels | std::views::reverse)
        if (tile->IsUnlocked()) return tile.Get();
    return nullptr;
}

void GameModesScreen::LastPlayableLevelAnimation() {
    if (TowerJumpLevelItem* tile = GetLastAvailableLevel()) tile->PlayBtnAnimation();
}

void GameModesScreen::OnClaimRewardBtnClick() {
    ITowerJumpMode& tower = _gameDataService->TowerJumpMode();
    // The claimed flag lets the skin and the gems be granted once; another click falls through to
    // the refresh below.
    if (!tower.TowerJumpRewardClaimed()) {
        tower.SetTowerJumpRewardClaimed(true);  // first, so that the saves below hold it
        _gameDataService->BottleService().SetIsUnlockedBottle(EBottleType::UniqueSkin1, true, "UniqueSkin1",
                                                              "Tower_Jump_Reward");
        _gameDataService->PlayerProgressService().AddGems(kAllStarsGems);
        rewardUI->SetActive(true);
        Audio::Play("ui_reward");
    }
    SetParametersForTowerJumpLevels();
}

}  // namespace game
