#pragma once

#include <string>

namespace game {

// The A/B test that the player is in; "undefined" until remote configuration names one. No setter requests a save.
class IABTesting {
public:
    virtual ~IABTesting() = default;

    virtual const std::string& CombinedAB() const = 0;
    virtual void SetCombinedAB(std::string combined) = 0;
    virtual const std::string& CurrentABGroup() const = 0;
    virtual void SetCurrentABGroup(std::string group) = 0;
    virtual const std::string& CurrentABTestName() const = 0;
    virtual void SetCurrentABTestName(std::string name) = 0;
};

}  // namespace game
