#pragma once

#include <optional>
#include <string>

#include "game/data/game_enums.h"
#include "platform/event_params.h"

namespace game {

// "030_039" for 37.5 m; "1000_plus" from 1000 m on.
std::string DistanceRange(float metres);
std::string LivesCount(int lives);
std::string_view MilestoneRewardName(EMilestoneRewardType type);

// The run as it stands at one moment, and the parameters of the level events that tell of it.
struct RunFacts {
    platform::EventParams LevelStart() const;
    platform::EventParams LevelFinish(std::string_view result) const;
    platform::EventParams EndlessStart() const;
    platform::EventParams EndlessFinish() const;
    platform::EventParams GameClosed() const;
    platform::EventParams Tower() const;
    platform::EventParams TowerLost() const;

    std::string abGroup;
    GameMode mode = GameMode::Normal;
    WorldType namedWorld = WorldType::House;  // the one in the level's name
    WorldType currentWorld = WorldType::House;
    int worldProgress = 0;
    int totalProgress = 0;
    int towerIndex = 0;
    int towerId = 0;
    int levelCount = 0;
    int seconds = 0;
    float progress = 0;  // 0 to 1
    float distance = 0;  // metres
    int revives = 0;
    bool reviveUsed = false;
    int livesAtStart = 0;
    std::optional<EMilestoneRewardType> milestoneReward;
};

}  // namespace game
