#pragma once

#include <array>

#include "engine/scene/assets.h"
#include "game/data/designer_data.h"
#include "game/ui/modes/unlock_screen.h"

namespace game {

class GameManager;
class IGameDataService;
class RunContext;

// Announces a new game mode, and offers the first level of tower jump.
class GameModeUnlockedUI : public UnlockScreen {
public:
    static void Describe(Fields<GameModeUnlockedUI>& fields);
    void Construct(GameManager& gameManager, IGameDataService& gameData, RunContext& run);

    // Shows and unlocks the endless run, or else tower jump. To be called right after showing the screen.
    void Setup(bool endless);

private:
    void OnAwake() override;
    void OnShowBegin() override;
    void OnPlayGameModeBtnClicked();
    void OnMaybeLaterBtnClicked() override;

    Ref<Button> playNowGameModeBtn;
    Ref<Button> backGameModeBtn;
    std::array<Ref<SceneObject>, 2> uniqueBottles;  // the reward skins of tower jump and of the endless run
    Ref<SceneObject> endlessImage;
    Ref<SceneObject> towerJumpImage;
    Asset<const TowerJumpData> firstTowerJumpData;

    Ref<GameManager> _gameManager;
    IGameDataService* _gameDataService = nullptr;
    RunContext* _run = nullptr;
};

}  // namespace game
