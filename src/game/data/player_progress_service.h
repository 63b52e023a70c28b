/*
 * Declares the service that reads and changes player progress in the record reached through
 * SubService. It caches nothing, so getters and setters work directly on Data(). Some setters
 * request a save at once, while others change only the record in memory and rely on a later save
 * request.
 */
#pragma once

#include <algorithm>

#include "game/data/game_data_dto.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/sub_service.h"

namespace game {

class IAchievementProgressService;
class ITaskProgressService;

// Keeps gems and classic progress in the saved record, and tells tasks and achievements about the gems.
class PlayerProgressService final : public IPlayerProgressService, private SubService {
public:
    PlayerProgressService(IGameDataProvider& dataProvider, SaveAction saveAll, ITaskProgressService& tasks,
                          IAchievementProgressService& achievements);

    // Also raised by AddGemsVisually alone, so it does not prove that the balance grew.
    Event<int> OnAddGems;  // the amount
    Event<int> OnDeductGems;

    int Gems() const override { return Data().Gems; }
    void AddGems(int amount) override;
    // Returns false and changes or raises nothing when the balance is below `amount`.
    bool DeductGems(int amount) override;
    void AddGemsVisually(int amount) override;

    // Hands out the stored map itself: edits through the reference change the record without
    // requesting a save.
    std::map<WorldType, int>& CurrentProgress() override { return Data().CurrentProgress; }
    // Replaces the whole map, so a world absent from `progress` loses its entry.
    void SetCurrentProgress(std::map<WorldType, int> progress) override { Save(Data().CurrentProgress, progress); }
    int TotalProgress() const override;
    // A stored count below zero, which only an outside hand writes, completes no level.
    int GetWorldProgress(WorldType world) override { return std::max(0, Data().CurrentProgress[world]); }

    int LevelCount() const override { return Data().LevelCount; }
    // Requests no save; call SaveProgress once the related values are set.
    void SetLevelCount(int count) override { Data().LevelCount = count; }
    int GamesPlayed() const override { return Data().GamesPlayed; }
    void SetGamesPlayed(int count) override { Data().GamesPlayed = count; }
    bool ReceivedLevelCompleteReward() const override { return Data().ReceivedLevelCompleteReward; }
    void SetReceivedLevelCompleteReward(bool received) override { Data().ReceivedLevelCompleteReward = received; }
    bool OutsideBtnClicked() const override { return Data().OutsideBtnClicked; }
    void SetOutsideBtnClicked(bool clicked) override { Data().OutsideBtnClicked = clicked; }
    int PerfectLandingTutorProgress() const override { return Data().PerfectLandingTutorProgress; }
    void SetPerfectLandingTutorProgress(int stage) override { Save(Data().PerfectLandingTutorProgress, stage); }

    void SaveProgress() override { RequestSave(); }

private:
    // Held by reference and not owned, so both services must outlive this one.
    ITaskProgressService& _tasks;
    IAchievementProgressService& _achievements;
};

}  // namespace game
