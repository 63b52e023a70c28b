#pragma once

#include <vector>

#include "game/ui/framework/window_ui.h"

namespace engine {
class Text;
}

namespace game {

class ChallengesUnlockService;
class GameManager;
class IGameDataService;
class LevelProgressUI;
class NotificationService;
class RunContext;
class TowerJumpStars;
struct RunDisplay;

// The HUD of every mode. It also referees a challenge: it keeps the clock and the jump count, and fails it at a limit.
class GamePlayUI : public WindowUI {
public:
    static void Describe(Fields<GamePlayUI>& fields);
    static inline Ref<GamePlayUI> Instance;

    void Construct(GameManager& gameManager, RunContext& run, RunDisplay& display, IGameDataService& gameData,
                   ChallengesUnlockService& challengesUnlock, NotificationService& notifications);

    // For the current mode, with the challenge clock and jump count back at zero.
    void SetupUI();
    void UpdateTowerJumpStars();
    void ToggleUI(bool isOn);

private:
    void OnAwake() override;
    void OnShowBegin() override;
    void OnFrame() override;

    void SetupChallenge();
    void UpdateEndlessDistance();
    void ToggleChallengeTimer(bool toggle, bool isWin);
    void UpdateChallengeTimer(float deltaTime);
    void UpdateChallengeJumps();
    void ShowChallengeJumps();
    void ChallengeFailed(bool isOutOfTime);

    Ref<LevelProgressUI> levelProgress;
    std::vector<Ref<SceneObject>> UIToggleObjects;
    Ref<SceneObject> challengesUIObj;
    Ref<Text> currentTimeText;
    Ref<Text> targetTimeText;
    Ref<Text> jumpsText;
    Ref<Text> challengeIdText;
    Ref<Text> endlessDistanceText;
    Ref<SceneObject> levelNumber;
    Ref<SceneObject> challengeIcon;
    Ref<SceneObject> progressBlockObj;
    Ref<SceneObject> challengesTimer;
    Ref<SceneObject> challengesJumps;
    Ref<SceneObject> endlessDistancePanel;
    Ref<SceneObject> endlessLivesPanel;
    Ref<TowerJumpStars> towerJumpStars;

    Ref<GameManager> _gameManager;
    RunContext* _run = nullptr;
    RunDisplay* _display = nullptr;
    IGameDataService* _gameDataService = nullptr;
    ChallengesUnlockService* _challengesUnlockService = nullptr;
    NotificationService* _notificationService = nullptr;
    bool timerEnabled = false;
};

}  // namespace game
