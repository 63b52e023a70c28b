#pragma once

// Saved games hold these numbers, so they never change.
namespace game {

enum class GameMode { Normal = 0, TowerJump = 1, Endless = 2, Challenge = 3 };

enum class WorldType { Undefined = -1, House = 0, Park = 1, Multiplayer = 2, NYC = 3, Milestone = 4 };

// What limits a challenge.
enum class ChallengeType { None = 0, Time = 1, Jumps = 2, TimeAndJumps = 3 };

enum class EMilestoneRewardType { Gems = 0, Lives = 1 };

enum class RewardMultiplierType { X2 = 0, X3 = 1, X5 = 2 };

}  // namespace game
