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
    return holdings;
}

void Holdings::Join(const Holdings& other) {
    for (const auto& [world, levels] : other.progress) progress[world] = std::max(progress[world], levels);
    endlessRecord = std::max(endlessRecord, other.endlessRecord);
    skins = std::max(skins, other.skins);
    chapters = std::max(chapters, other.chapters);
}

void Holdings::Meet(const Holdings& other) {
    for (auto& [world, levels] : progress) {
        const auto found = other.progress.find(world);
        levels = std::min(levels, found == other.progress.end() ? 0 : found->second);
    }
    endlessRecord = std::min(endlessRecord, other.endlessRecord);
    skins = std::min(skins, other.skins);
    chapters = std::min(chapters, other.chapters);
}

Holdings Holdings::Beyond(const Holdings& other) const {
    Holdings beyond;
    for (const auto& [world, levels] : progress) {
        const auto found = other.progress.find(world);
        if (found == other.progress.end() || levels > found->second) beyond.progress[world] = levels;
    }
    if (endlessRecord > other.endlessRecord) beyond.endlessRecord = endlessRecord;
    if (skins > other.skins) beyond.skins = skins;
    if (chapters > other.chapters) beyond.chapters = chapters;
    return beyond;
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
    return fmt::format("{}", fmt::join(lost, "; "));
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
    return std::abs(seconds - timer) < 1 || past < 1 || past > kSecondsPerLife - 1;
}

std::string MilestoneWatch::See(const Json& event) {
    if (event["sink"] != "analytics") return "";
    const Json& params = event["params"];
    if (event["name"] == "level_start") {
        _placed = _offers = 0;
    } else if (event["name"] == "endless_block_reached" && params["block_id"] == "milestone") {
        // The range reads "120_129".
        const std::string range = params["block_start_distance_range"];
        const int upTo = std::stoi(range.substr(range.find('_') + 1));
        if (++_placed * kInterval > upTo + 1)
            return fmt::format("milestone {} of the run begins within {} m", _placed, range);
    } else if (event["name"] == "endless_milestone_reward" && ++_offers > 1) {
        return fmt::format("a run offers its milestone reward {} times", _offers);
    }
    return "";
}

}  // namespace playtest
