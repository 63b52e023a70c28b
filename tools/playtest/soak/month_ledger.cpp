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
    const Json progress = record.value("CurrentProgress", Json::object());
    for (const auto& [world, levels] : progress.items()) holdings.progress[world] = levels.get<int>();
    holdings.endlessRecord = record.value("EndlessModeRecordEver", 0.0f);
    const Json bottles = record.value("BottlesStates", Json::array());
    holdings.skins =
        std::ranges::count_if(bottles, [](const Json& bottle) { return bottle.value("isUnlocked", false); });
    holdings.chapters = static_cast<int>(record.value("RewardedChapters", Json::array()).size());
    const Json towers = record.value("TowerJumpLevelResults", Json::object());
    holdings.towerLevels = std::ranges::count_if(towers, [](const Json& stars) { return stars.get<int>() > 0; });
    holdings.challenges = static_cast<int>(record.value("UnlockedChallenges", Json::array()).size());
    return holdings;
}

void Holdings::Join(const Holdings& other) {
    for (const auto& [world, levels] : other.progress) progress[world] = std::max(progress[world], levels);
    endlessRecord = std::max(endlessRecord, other.endlessRecord);
    skins = std::max(skins, other.skins);
    chapters = std::max(chapters, other.chapters);
    towerLevels = std::max(towerLevels, other.towerLevels);
    challenges = std::max(challenges, other.challenges);
}

void Holdings::Meet(const Holdings& other) {
    for (auto& [world, levels] : progress) {
        const auto found = other.progress.find(world);
        levels = std::min(levels, found == other.progress.end() ? 0 : found->second);
    }
    endlessRecord = std::min(endlessRecord, other.endlessRecord);
    skins = std::min(skins, other.skins);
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
    if (skins < floor.skins) lost.push_back(fmt::format("{} skins where {} were", skins, floor.skins));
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

std::string Holder::See(const Json& record) {
    const std::string copy = CopyIdOf(record);
    if (copy == _copy) return "";
    Holdings floor = _floor;
    if (_allowed) floor.Meet(*_allowed);
    const Holdings held = Holdings::Of(record);
    const std::string lost = held.Lacks(floor);
    _floor = floor;
    _floor.Join(held);
    _copy = copy;
    _allowed.reset();
    if (lost.empty()) return "";
    if (!_answered) return fmt::format("the {} holds {}, and no answer on an overlay gave it up", _name, lost);
    return fmt::format("the {} holds {}, with no answer on an overlay since day {:.2f} that gave it up", _name, lost,
                       _since);
}

void Holder::MayFallTo(const Holdings& chosen, double day) {
    if (!_allowed) _allowed = _floor;
    _allowed->Meet(chosen);
    _since = day;
    _answered = true;
}

int LivesAfter(int lives, float timer, double seconds) {
    if (lives >= kMostLives) return lives;
    if (timer < seconds) {
        ++lives;
        seconds -= timer;
    }
    return std::min(kMostLives, lives + static_cast<int>(seconds / kSecondsPerLife));
}

bool IsNearALife(float timer, double seconds) {
    const double past = std::fmod(seconds - timer + kSecondsPerLife * 10, kSecondsPerLife);
    constexpr double kSlack = 3;  // seconds
    return std::abs(seconds - timer) < kSlack || past < kSlack || past > kSecondsPerLife - kSlack;
}

std::string MilestoneWatch::See(const Json& event) {
    if (event["sink"] != "analytics") return "";
    const Json& params = event["params"];
    if (event["name"] == "level_start") {
        _placed = _offers = 0;
    } else if (event["name"] == "endless_block_reached" && params["block_id"] == "milestone") {
        // The range reads "120_129".
        const std::string range = params["block_start_distance_range"];
        if (++_placed * kInterval > std::stoi(range))
            return fmt::format("milestone {} of the run begins within {} m", _placed, range);
    } else if (event["name"] == "endless_milestone_reward" && ++_offers > 1) {
        return fmt::format("a run offers its milestone reward {} times", _offers);
    }
    return "";
}

}  // namespace playtest
