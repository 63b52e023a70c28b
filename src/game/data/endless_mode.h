/*
 * Gives access to the endless run's part of the saved record through IEndlessMode. A finished
 * distance goes through IsNewEndlessRecord, which updates up to three records by way of the
 * setters here; the other members read or replace single values.
 */
#pragma once

#include "game/data/game_data_dto.h"
#include "game/data/i_endless_mode.h"
#include "game/data/sub_service.h"

namespace game {

// Keeps the endless run's records and standings in the saved record.
class EndlessMode final : public IEndlessMode, private SubService {
public:
    using SubService::SubService;

    // Despite its name this also stores the distance. A tie counts as a new record: with 120
    // stored, 120 returns true and 119 returns false.
    bool IsNewEndlessRecord(float distance) override;

    float EndlessModeRecord() const override { return Data().EndlessModeRecord; }
    void SetEndlessModeRecord(float distance) override { Save(Data().EndlessModeRecord, distance); }
    float EndlessModeLastRecord() const override { return Data().EndlessModeLastRecord; }
    void SetEndlessModeLastRecord(float distance) override { Save(Data().EndlessModeLastRecord, distance); }
    // Can be higher than the current record: with 300 as the record and 500 here, a run of 350
    // raises the first and leaves this one.
    float EndlessModeRecordEver() const override { return Data().EndlessModeRecordEver; }
    void SetEndlessModeRecordEver(float distance) override { Save(Data().EndlessModeRecordEver, distance); }

    int PlayerPositionWhenLeft() const override { return Data().PlayerPositionWhenLeft; }
    // Only assigns, without the Save call that the record setters make.
    void SetPlayerPositionWhenLeft(int position) override { Data().PlayerPositionWhenLeft = position; }
    int LastPlayerPosition() const override { return Data().LastPlayerPosition; }
    void SetLastPlayerPosition(int position) override { Data().LastPlayerPosition = position; }
    std::map<std::string, float>& EndlessOpponents() override { return Data().EndlessOpponents; }
    void SetEndlessOpponents(std::map<std::string, float> opponents) override {
        Save(Data().EndlessOpponents, std::move(opponents));
    }

    bool EndlessModePlayed() const override { return Data().EndlessModePlayed; }
    void SetEndlessModePlayed(bool played) override { Data().EndlessModePlayed = played; }
    int EndlessTutorialProgress() const override { return Data().EndlessTutorialProgress; }
    void SetEndlessTutorialProgress(int step) override { Data().EndlessTutorialProgress = step; }
};

}  // namespace game
