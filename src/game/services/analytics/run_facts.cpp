/*
 * Turns a snapshot of a run into the parameter lists of its analytics events. Small helpers each
 * build one parameter or group from the snapshot, and the methods of RunFacts join these in a
 * fixed order. Nothing here keeps state or changes the snapshot, so the same facts give the same
 * list.
 */
#include "game/services/analytics/run_facts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/names.h"
#include "game/data/text.h"
#include "game/services/analytics/event_names.h"

namespace game {

using engine::EnumName;
using platform::EventParam;
using platform::EventParams;

namespace {

EventParams Joined(EventParams first, const EventParams& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The leading zero goes by the level's number in the whole game, although the name counts within its world. The
// publisher's reports are keyed on these names.
EventParams Level(const RunFacts& run) {
    const bool tower = run.mode == GameMode::TowerJump;
    // The tower index is used as it stands, while the progress counts start at 0 and get 1 added,
    // after widening to 64 bits so that the sum cannot overflow an int. With totalProgress 11 and
    // worldProgress 2 the number is 12 and the name starts "3_"; with both at 4 it starts "05_".
    const std::int64_t number = tower ? run.towerIndex : std::int64_t{run.totalProgress} + 1;
    const std::int64_t numberInName = tower ? run.towerIndex : std::int64_t{run.worldProgress} + 1;
    const std::string name = fmt::format("{}{}_{}", number <= 9 ? "0" : "", numberInName, EnumName(run.namedWorld));
    return {{"ab_group", run.abGroup}, {"level_name", name}, {"level_number", number}, {"level_count", run.levelCount}};
}

EventParam LevelType(const RunFacts& run) {
    return {"level_type", LowerCase(EnumName(run.currentWorld))};
}

EventParam Mode(const RunFacts& run) {
    return {"game_mode", LowerCase(EnumName(run.mode))};
}

EventParam FinishRange(const RunFacts& run) {
    return {P_FinishDistanceRange, DistanceRange(run.distance)};
}

EventParams EndlessHelp(const RunFacts& run) {
    return {{P_RewardedReviveUsed, run.reviveUsed ? "yes" : "no"},
            {P_MilestoneRewardType, run.milestoneReward ? MilestoneRewardName(*run.milestoneReward) : "not_received"}};
}

// The caller supplies the progress parameter because its unit differs: LevelFinish sends a whole
// percentage, GameClosed sends metres.
EventParams Finish(const RunFacts& run, std::string_view result, const EventParam& progress) {
    return Joined(
        Level(run),
        {{"result", result}, {"time", run.seconds}, progress, {"continue", run.revives}, LevelType(run), Mode(run)});
}

}  // namespace

std::string DistanceRange(float metres) {
    // Checked first, which keeps the cast below in range and the numbers at three digits. 999.5
    // gives floor(99.95) * 10 = 990, hence "990_999"; a negative distance counts as 0 and gives
    // "000_009".
    if (metres >= 1000) return "1000_plus";
    const int from = static_cast<int>(std::floor(std::max(0.0f, metres) / 10)) * 10;
    return fmt::format("{:03}_{:03}", from, from + 9);
}

std::string LivesCount(int lives) {
    return fmt::format("lives_{}", lives);
}

std::string_view MilestoneRewardName(EMilestoneRewardType type) {
    switch (type) {
        case EMilestoneRewardType::Gems: return "soft_currency";
        case EMilestoneRewardType::Lives: return "life";
    }
    // Reached only by a value that is neither of the two cases above.
    return "undefined";
}

EventParams RunFacts::LevelStart() const {
    return Joined(Level(*this), {LevelType(*this), Mode(*this)});
}

EventParams RunFacts::LevelFinish(std::string_view result) const {
    // The cast drops the fraction, so 0.999 is reported as 99 and not as 100.
    return Finish(*this, result, {"progress", static_cast<int>(progress * 100)});
}

EventParams RunFacts::EndlessStart() const {
    return {{"ab_group", abGroup}, {"level_count", levelCount}, Mode(*this)};
}

EventParams RunFacts::EndlessFinish() const {
    return Joined({{"ab_group", abGroup},
                   {"level_count", levelCount},
                   {"time", seconds},
                   {"progress", distance},
                   {"continue", revives},
                   Mode(*this),
                   FinishRange(*this),
                   {P_StartLives, LivesCount(livesAtStart)}},
                  EndlessHelp(*this));
}

EventParams RunFacts::GameClosed() const {
    return Joined(Finish(*this, "game_closed", {"progress", distance}),
                  Joined({FinishRange(*this)}, EndlessHelp(*this)));
}

EventParams RunFacts::Tower() const {
    return Joined(TowerLost(), {Mode(*this)});
}

EventParams RunFacts::TowerLost() const {
    return {{"ab_group", abGroup}, {"tower_number", towerId}};
}

}  // namespace game
