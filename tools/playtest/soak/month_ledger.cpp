/*
 * Turns records of the saved game into figures that can be compared and puts into words what a
 * holder lost without leave. `Holder::See` is the centre: for a new copy it lowers its floor by
 * what an overlay answer or a gem purchase permits, raises it by the wins that the copy's version
 * must hold, and only then asks `Lacks` for the difference. `Join` and `Meet` are the raising and
 * the lowering. The rest checks the regrowth of challenge lives and the order of milestone events
 * in a run.
 */
#include "playtest/soak/month_ledger.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace playtest {
namespace {

constexpr int kMostLives = 5;
constexpr double kSecondsPerLife = 300;

}  // namespace

Holdings Holdings::Of(const Json& record) {
    Holdings holdings;
    if (!record.is_object()) return holdings;
    // This needs a name: `items()` only refers to the object, so a temporary in the loop's head
    // would be gone before the first step. The defaults here stand in for missing keys only; a
    // member of the wrong type throws.
    const Json progress = record.value("CurrentProgress", Json::object());
    for (const auto& [world, levels] : progress.items()) holdings.progress[world] = levels.get<int>();
    holdings.endlessRecord = record.value("EndlessModeRecordEver", 0.0f);
    holdings.week = record.value("TargetWeeklyLeaderboardTime", "");
    holdings.weekRecord = record.value("EndlessModeRecord", 0.0f);
    for (const Json& bottle : record.value("BottlesStates", Json::array()))
        if (bottle.value("isUnlocked", false)) holdings.skins.insert(bottle.value("bottleType", Json()).dump());
    // `dump()` makes a key of whatever type the name has, so a text keeps its quotation marks in
    // the set and in the messages.
    holdings.gems = record.value("Gems", 0);
    holdings.chapters = static_cast<int>(record.value("RewardedChapters", Json::array()).size());
    const Json towers = record.value("TowerJumpLevelResults", Json::object());
    holdings.towerLevels = std::ranges::count_if(towers, [](const Json& stars) { return stars.get<int>() > 0; });
    holdings.challenges = static_cast<int>(record.value("UnlockedChallenges", Json::array()).size());
    return holdings;
}

void Holdings::Join(const Holdings& other) {
    // `progress[world]` adds a world that this has not seen, with 0 levels, so the maximum takes
    // the other's figure.
    for (const auto& [world, levels] : other.progress) progress[world] = std::max(progress[world], levels);
    endlessRecord = std::max(endlessRecord, other.endlessRecord);
    if (other.week == week) {
        weekRecord = std::max(weekRecord, other.weekRecord);
    } else if (other.week > week) {  // the times sort as they are written
        // The record is replaced, not compared: 80 m in a later week takes the place of 200 m in
        // the earlier one.
        week = other.week;
        weekRecord = other.weekRecord;
    }
    skins.insert(other.skins.begin(), other.skins.end());
    gems = std::max(gems, other.gems);
    chapters = std::max(chapters, other.chapters);
    towerLevels = std::max(towerLevels, other.towerLevels);
    challenges = std::max(challenges, other.challenges);
}

// A world that only `other` has is not added, and one that it lacks falls to 0 levels. The week
// stays this one's own; against another week its record falls to 0, which no copy can fall short
// of.
void Holdings::Meet(const Holdings& other) {
    for (auto& [world, levels] : progress) {
        const auto found = other.progress.find(world);
        levels = std::min(levels, found == other.progress.end() ? 0 : found->second);
    }
    endlessRecord = std::min(endlessRecord, other.endlessRecord);
    weekRecord = other.week == week ? std::min(weekRecord, other.weekRecord) : 0;
    std::erase_if(skins, [&other](const std::string& skin) { return !other.skins.contains(skin); });
    gems = std::min(gems, other.gems);
    chapters = std::min(chapters, other.chapters);
    towerLevels = std::min(towerLevels, other.towerLevels);
    challenges = std::min(challenges, other.challenges);
}

std::string Holdings::Lacks(const Holdings& floor) const {
    std::vector<std::string> lost;
    for (const auto& [world, levels] : floor.progress) {
        const auto found = progress.find(world);
        const int held = found == progress.end() ? 0 : found->second;
        if (held < levels) lost.push_back(fmt::format("{} levels of {} where {} were", held, world, levels));
    }
    if (endlessRecord < floor.endlessRecord)
        lost.push_back(fmt::format("an endless record of {} where it was {}", endlessRecord, floor.endlessRecord));
    // Records of different weeks are not compared, as a new week's smaller figure is no loss.
    if (week == floor.week && weekRecord < floor.weekRecord)
        lost.push_back(
            fmt::format("a record of {} for the week to {} where it was {}", weekRecord, week, floor.weekRecord));
    std::vector<std::string> gone;
    // Both ranges have to be sorted for this, which `std::set` sees to.
    std::ranges::set_difference(floor.skins, skins, std::back_inserter(gone));
    if (!gone.empty()) lost.push_back(fmt::format("no skin {}", fmt::join(gone, ", ")));
    if (gems < floor.gems) lost.push_back(fmt::format("{} gems where {} were, with nothing bought", gems, floor.gems));
    if (chapters < floor.chapters)
        lost.push_back(fmt::format("the rewards of {} chapters where {} were", chapters, floor.chapters));
    if (towerLevels < floor.towerLevels)
        lost.push_back(fmt::format("{} tower levels won where {} were", towerLevels, floor.towerLevels));
    if (challenges < floor.challenges)
        lost.push_back(fmt::format("{} challenges unlocked where {} were", challenges, floor.challenges));
    return fmt::format("{}", fmt::join(lost, "; "));
}

std::string CopyIdOf(const Json& record) {
    return record.is_object() ? record.value("Metadata", Json::object()).value("SaveId", "") : "";
}

int VersionOf(const Json& record) {
    return record.is_object() ? record.value("Metadata", Json::object()).value("SaveVersion", 0) : 0;
}

std::string Holder::See(const Json& record, int spends) {
    const std::string copy = CopyIdOf(record);
    // The same copy seen again changes nothing, so an answer or a win stays pending until another
    // copy comes.
    if (copy == _copy) return "";
    Holdings floor = _floor;
    // The answer lowers the floor before the wins below are joined, so it cannot excuse the loss
    // of a win that this version must hold.
    if (_allowed) floor.Meet(*_allowed);
    // The price is not in the record. A copy saved before the purchase may still arrive after it, from an upload
    // under way, so a purchase before the last change counts too.
    if (spends > _spends[0]) floor.gems = 0;
    // A win seen at version 7 is first demanded of version 8. Once joined it is part of the floor
    // and leaves the list; wins of later versions wait on.
    std::erase_if(_earned, [&](const auto& earned) {
        if (VersionOf(record) <= earned.first) return false;
        floor.Join(earned.second);
        return true;
    });
    const Holdings held = Holdings::Of(record);
    const std::string lost = held.Lacks(floor);
    // What was lost stays in the floor, gems aside, so the next copy without it is reported again
    // unless an answer permits it.
    _floor = floor;
    _floor.Join(held);
    _floor.gems = held.gems;  // gems go up and down: this is the figure to keep
    // With 1 and 2 purchases at the last two changes, a copy at count 2 still passes the test 2 >
    // 1 and may have fewer gems. The pair is then 2 and 2, and the copy after it has to keep them.
    _spends = {_spends[1], spends};
    _copy = copy;
    _allowed.reset();
    if (lost.empty()) return "";
    if (!_answered) return fmt::format("the {} holds {}, and no answer on an overlay gave it up", _name, lost);
    return fmt::format("the {} holds {}, with no answer on an overlay since day {:.2f} that gave it up", _name, lost,
                       _since);
}

void Holder::MayFallTo(const Holdings& chosen, double day) {
    // Answers add up until the next copy: from a floor of 10 levels, choices of 7 and then 8 leave
    // 7 allowed. `_floor` itself does not move before `See`.
    if (!_allowed) _allowed = _floor;
    _allowed->Meet(chosen);
    _since = day;
    _answered = true;
}

// With 2 lives, 100 s on the countdown and 450 s gone, the first life comes after 100 s and the
// other 350 s hold one whole interval of 300 s, which makes 4. Lives at or above the cap are
// returned as they are.
int LivesAfter(int lives, float timer, double seconds) {
    if (lives >= kMostLives) return lives;
    if (timer < seconds) {
        ++lives;
        seconds -= timer;
    }
    return std::min(kMostLives, lives + static_cast<int>(seconds / kSecondsPerLife));
}

bool IsNearALife(float timer, double seconds) {
    // `fmod` keeps the sign of its dividend, so ten intervals are added to keep it positive while
    // the countdown still runs. For a countdown of 100 s and 398 s gone, `past` is 298, within 3 s
    // of the next life.
    const double past = std::fmod(seconds - timer + kSecondsPerLife * 10, kSecondsPerLife);
    constexpr double kSlack = 3;  // seconds
    return std::abs(seconds - timer) < kSlack || past < kSlack || past > kSecondsPerLife - kSlack;
}

std::string MilestoneWatch::See(const Json& event) {
    if (event["sink"] != "analytics") return "";
    const Json& params = event["params"];
    if (event["name"] == "level_start") {
        // Both counts belong to one run, so each start of a level has to clear them.
        _placed = _offers = 0;
    } else if (event["name"] == "endless_block_reached" && params["block_id"] == "milestone") {
        // The range reads "120_129".
        const std::string range = params["block_start_distance_range"];
        // `stoi` stops at the underscore and gives 120. A second milestone there passes, as 100 is
        // not above 120; a third is reported, as it needs 150.
        if (++_placed * kInterval > std::stoi(range))
            return fmt::format("milestone {} of the run begins within {} m", _placed, range);
    } else if (event["name"] == "endless_milestone_reward" && ++_offers > 1) {
        return fmt::format("a run offers its milestone reward {} times", _offers);
    }
    return "";
}

}  // namespace playtest
