/*
 * Gives event names and parameter keys one shared spelling as compile-time C strings, which any
 * source file can include without a second definition. Names of events start with E_ and keys of
 * parameters with P_.
 */
#pragma once

// The level events, and the parameters of the endless run. The publisher's reports are keyed on these texts.
namespace game {

inline constexpr const char* E_LevelStart = "level_start";
inline constexpr const char* E_LevelFinish = "level_finish";
inline constexpr const char* E_EndlessBlockReached = "endless_block_reached";
inline constexpr const char* E_EndlessLifeLost = "endless_life_lost";
inline constexpr const char* E_EndlessMilestoneReward = "endless_milestone_reward";

// run_facts.cpp takes its endless-run keys from here but writes common ones, such as "ab_group"
// and "level_count", as literals of its own, so a renamed key has to be looked for in both places.
inline constexpr const char* P_BlockId = "block_id";
inline constexpr const char* P_PreviousBlockId = "previous_block_id";
inline constexpr const char* P_BlockStartDistanceRange = "block_start_distance_range";
inline constexpr const char* P_ReachedBlockCount = "reached_block_count";
inline constexpr const char* P_LifeLossDistanceRange = "life_loss_distance_range";
inline constexpr const char* P_LifeLossNumber = "life_loss_number";
inline constexpr const char* P_FirstLossCount = "first_loss_count";
inline constexpr const char* P_RewardType = "reward_type";
inline constexpr const char* P_LivesAtCheck = "lives_at_check";
inline constexpr const char* P_FinishDistanceRange = "finish_distance_range";
inline constexpr const char* P_StartLives = "start_lives";
inline constexpr const char* P_RewardedReviveUsed = "rewarded_revive_used";
inline constexpr const char* P_MilestoneRewardType = "milestone_reward_type";

}  // namespace game
