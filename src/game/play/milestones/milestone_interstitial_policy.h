#pragma once

namespace game {

struct EndlessMilestoneInterstitialDecision {
    int EndlessMilestonesPassed = 0;
    int Every = 0;
    bool ShouldShowInterstitial = false;
};

// Asked once for each milestone popup that the player leaves.
class IEndlessMilestoneInterstitialPolicy {
public:
    virtual ~IEndlessMilestoneInterstitialPolicy() = default;
    virtual EndlessMilestoneInterstitialDecision AdvanceAndEvaluate() = 0;
};

// An interstitial at every nth milestone, counted across runs; remote configuration gives the n.
class EndlessMilestoneInterstitialPolicy final : public IEndlessMilestoneInterstitialPolicy {
public:
    static EndlessMilestoneInterstitialDecision Evaluate(int milestonesPassed, float every);
    EndlessMilestoneInterstitialDecision AdvanceAndEvaluate() override;

private:
    int _endlessMilestonesPassed = 0;
};

}  // namespace game
