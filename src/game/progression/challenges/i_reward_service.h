#pragma once

namespace game {

// The gems that the challenges pay. Remote configuration may change the amounts; nothing stores them.
class IRewardService {
public:
    virtual ~IRewardService() = default;

    virtual int GetChallengeReward(bool hard) const = 0;
    // The factor on that reward for winning the same challenge again.
    virtual float GetMultiplier(bool isRecord) const = 0;
    virtual int GetChapterGemReward(bool isHard) const = 0;

    virtual int NormalChallengeReward() const = 0;
    virtual void SetNormalChallengeReward(int gems) = 0;
    virtual int HardChallengeReward() const = 0;
    virtual void SetHardChallengeReward(int gems) = 0;
    virtual float CompletedWithoutRecord() const = 0;
    virtual void SetCompletedWithoutRecord(float factor) = 0;
    virtual float CompletedWithRecord() const = 0;
    virtual void SetCompletedWithRecord(float factor) = 0;
    virtual float ChapterReward() const = 0;
    virtual void SetChapterReward(float factor) = 0;
};

}  // namespace game
