/*
 * Keeps the reward amounts and factors in memory, starting from the defaults at the end of the
 * class. The setters replace them one by one, and since the getters compute from the current
 * values, a change takes effect at the next call.
 */
#pragma once

#include "game/data/saturate.h"
#include "game/progression/challenges/i_reward_service.h"

namespace game {

// The challenges' gem amounts, as they are until remote configuration says otherwise.
class RewardService final : public IRewardService {
public:
    int GetChallengeReward(bool hard) const override { return hard ? _hardChallengeReward : _normalChallengeReward; }
    float GetMultiplier(bool isRecord) const override {
        return isRecord ? _completedWithRecord : _completedWithoutRecord;
    }
    int GetChapterGemReward(bool isHard) const override {
        // The chapter pays a multiple of one challenge's reward, cut to whole gems: 2 * 150 = 300
        // for a hard one, and a factor of 1.25 would give 187, not 187.5.
        return TruncateToInt(_chapterReward * static_cast<float>(GetChallengeReward(isHard)));
    }

    int NormalChallengeReward() const override { return _normalChallengeReward; }
    void SetNormalChallengeReward(int gems) override { _normalChallengeReward = gems; }
    int HardChallengeReward() const override { return _hardChallengeReward; }
    void SetHardChallengeReward(int gems) override { _hardChallengeReward = gems; }
    float CompletedWithoutRecord() const override { return _completedWithoutRecord; }
    void SetCompletedWithoutRecord(float factor) override { _completedWithoutRecord = factor; }
    float CompletedWithRecord() const override { return _completedWithRecord; }
    void SetCompletedWithRecord(float factor) override { _completedWithRecord = factor; }
    float ChapterReward() const override { return _chapterReward; }
    void SetChapterReward(float factor) override { _chapterReward = factor; }

private:
    int _normalChallengeReward = 100;
    int _hardChallengeReward = 150;
    // Factors for a repeated win: from 100 gems, 25 without a record and 150 with one.
    float _completedWithoutRecord = 0.25f;
    float _completedWithRecord = 1.5f;
    float _chapterReward = 2;
};

}  // namespace game
