#include "game/data/endless_mode.h"

namespace game {

bool EndlessMode::IsNewEndlessRecord(float distance) {
    if (EndlessModeRecord() > distance) return false;
    SetEndlessModeRecord(distance);
    SetEndlessModeLastRecord(distance);
    if (!(EndlessModeRecordEver() > distance)) SetEndlessModeRecordEver(distance);  // also replaces a stored NaN
    return true;
}

}  // namespace game
