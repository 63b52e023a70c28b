#pragma once

#include <map>
#include <string>

namespace game {

// The saved state of the endless run; distances are metres. A setter requests a save only where it says so.
class IEndlessMode {
public:
    virtual ~IEndlessMode() = default;

    // True when the distance equals or beats this week's record, and then it is stored as the record.
    virtual bool IsNewEndlessRecord(float distance) = 0;

    virtual float EndlessModeRecord() const = 0;            // of this leaderboard week
    virtual void SetEndlessModeRecord(float distance) = 0;  // saves
    virtual float EndlessModeLastRecord() const = 0;
    virtual void SetEndlessModeLastRecord(float distance) = 0;  // saves
    virtual float EndlessModeRecordEver() const = 0;
    virtual void SetEndlessModeRecordEver(float distance) = 0;  // saves

    virtual int PlayerPositionWhenLeft() const = 0;
    virtual void SetPlayerPositionWhenLeft(int position) = 0;
    virtual int LastPlayerPosition() const = 0;
    virtual void SetLastPlayerPosition(int position) = 0;
    virtual std::map<std::string, float>& EndlessOpponents() = 0;
    virtual void SetEndlessOpponents(std::map<std::string, float> opponents) = 0;  // saves

    virtual bool EndlessModePlayed() const = 0;
    virtual void SetEndlessModePlayed(bool played) = 0;
    virtual int EndlessTutorialProgress() const = 0;
    virtual void SetEndlessTutorialProgress(int step) = 0;
};

}  // namespace game
