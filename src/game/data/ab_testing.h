/*
 * Gives access to three A/B test strings that live in the saved record; the class holds no copy.
 * The setters assign in place and ask for no save here.
 */
#pragma once

#include "game/data/game_data_dto.h"
#include "game/data/i_ab_testing.h"
#include "game/data/sub_service.h"

namespace game {

// Keeps the A/B test's names in the saved record.
class ABTesting final : public IABTesting, private SubService {
public:
    explicit ABTesting(IGameDataProvider& dataProvider) : SubService(dataProvider) {}

    // The getters return references into the record, so a kept reference shows later changes; copy
    // the string to keep the old value.
    const std::string& CombinedAB() const override { return Data().CombinedAB; }
    void SetCombinedAB(std::string combined) override { Data().CombinedAB = std::move(combined); }
    const std::string& CurrentABGroup() const override { return Data().CurrentABGroup; }
    void SetCurrentABGroup(std::string group) override { Data().CurrentABGroup = std::move(group); }
    const std::string& CurrentABTestName() const override { return Data().CurrentABTestName; }
    void SetCurrentABTestName(std::string name) override { Data().CurrentABTestName = std::move(name); }
};

}  // namespace game
