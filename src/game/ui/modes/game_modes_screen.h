#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/ui/framework/window_ui.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class GameModeItem;
class IGameDataService;
class RunContext;
class TowerJumpLevelItem;

// The tiles of the game modes and, in their place, the levels of tower jump with the reward for all their stars.
class GameModesScreen : public WindowUI {
public:
    static void Describe(Fields<GameModesScreen>& fields);
    void Construct(IGameDataService& gameData, GameManager& gameManager, RunContext& run);

    void Show() override;
    void Hide() override;
    int AndroidBackPriority() const override { return BackPriority::kMetaScreen; }
    bool HandleAndroidBack() override;

    // Puts the screen on top, with its levels open.
    static void ShowTowerJumpLevels();
    void OpenTowerJumpLevels();
    void CloseTowerJumpLevels();
    bool IsPreviousLevelCompleted(int levelIndex) const;
    // Points at the furthest level that can be played.
    void LastPlayableLevelAnimation();

private:
    void OnAwake() override;
    void CreateLevelTiles();
    void SetLevelsOpened(bool opened);
    void SetParametersForTowerJumpLevels();
    int CollectedStars() const;
    void HideRewardStates();
    TowerJumpLevelItem* GetLastAvailableLevel() const;

    void OnCloseButtonClick();
    void OnClaimRewardBtnClick();
    void OnTapToContinueClick() { rewardUI->SetActive(false); }
    void OnRateUsScreenStateChanged(bool shown) { towerJumpRewardBottle->SetActive(!shown); }

    Ref<Button> closeBtn;
    Ref<Button> claimRewardBtn;
    Ref<Button> tapToContinueBtn;
    Ref<Text> collectedStarsText;
    Ref<SceneObject> towerJumpRewardObj;  // not earned yet
    Ref<SceneObject> towerJumpRewardReadyObj;
    Ref<SceneObject> towerJumpRewardClaimedObj;
    Ref<SceneObject> rewardUI;
    Ref<SceneObject> scrollRectObj;
    Ref<RectTransform> claimBtnRect;
    Ref<RectTransform> backBtnRect;
    Ref<SceneObject> towerJumpLevelsObj;
    Ref<SceneObject> towerJumpTopPanel;
    Ref<SceneObject> towerJumpReward;
    Ref<SceneObject> gameModesObj;
    Ref<SceneObject> towerJumpRewardBottle;
    std::vector<Ref<GameModeItem>> gamemodes;
    std::string levelsFolder;  // each TowerJumpData in it gets a tile, in the order of their names
    Template levelItemTemplate;
    Ref<SceneObject> levelsRoot;

    IGameDataService* _gameDataService = nullptr;
    Ref<GameManager> _gameManager;
    RunContext* _run = nullptr;
    std::vector<Ref<TowerJumpLevelItem>> towerJumpLevels;
    bool towerJumpLevelsOpened = false;
};

}  // namespace game
