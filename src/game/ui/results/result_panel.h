#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/data/achievements_type.h"
#include "game/data/prelude.h"
#include "game/data/task_type.h"

namespace platform {
class IPreferences;
}

namespace game {

class GameManager;
class IGameDataService;
class RunContext;
class SaveLoadCoordinator;

enum class EResultTone { Won, Lost, Record, Neutral };

// What the result screen shows round a mode's panel.
struct RunResult {
    std::string header;
    EResultTone tone = EResultTone::Lost;
    std::optional<int> gems = std::nullopt;  // what the run earned
    bool allowsGemsOffer = true;
    bool isSkipScreen = false;  // only the panel's own buttons lead on
};

// What the panels of all modes work with.
struct ResultServices {
    ResultServices(GameManager& gameManager, RunContext& run, IGameDataService& gameData,
                   SaveLoadCoordinator& saveCoordinator, platform::IPreferences& preferences)
        : gameManager(gameManager),
          run(run),
          gameData(gameData),
          saveCoordinator(saveCoordinator),
          preferences(preferences) {}

    GameManager& gameManager;
    RunContext& run;
    IGameDataService& gameData;
    SaveLoadCoordinator& saveCoordinator;
    platform::IPreferences& preferences;
};

// One mode's part of the result screen: it books the run, shows it, and knows where the game goes from there.
class ResultPanel : public Component {
public:
    void Construct(const ResultServices& services) { _services = &services; }

    // Once for every run.
    virtual RunResult Settle(bool won) = 0;
    // Asked when the player leaves. True: an unlock screen has opened, and will lead on itself.
    virtual bool TryUnlockAnything() { return false; }
    virtual void ContinueAfterUnlock(bool won) = 0;

protected:
    void CountTask(ETaskType task, int amount = 1);
    void TrackStep(AchievementsType achievement);
    void Save();  // and upload at once
    static void ReportLevelFailed();
    // Opens the unlock screen of tower jump when the mode is earned and still news.
    bool TryAnnounceTowerJump();
    void ContinueEndlessAfterUnlock(bool won);

    GameManager& Manager() const { return _services->gameManager; }
    RunContext& Run() const { return _services->run; }
    IGameDataService& GameData() const { return _services->gameData; }
    platform::IPreferences& Preferences() const { return _services->preferences; }

private:
    const ResultServices* _services = nullptr;
};

}  // namespace game
