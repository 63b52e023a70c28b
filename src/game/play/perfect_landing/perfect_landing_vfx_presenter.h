#pragma once

#include "game/play/perfect_landing/perfect_landing_config.h"

namespace game {

// Shows the words, amounts and combo effects of perfect landings. A template that is not set shows nothing.
class PerfectLandingVfxPresenter : public Owner {
public:
    explicit PerfectLandingVfxPresenter(const PerfectLandingConfig& config) : _config(config) {}

    void ShowTutorial(Vec3 position, const std::string& word) const;
    void ShowReward(Vec3 position, int amount) const;
    void ShowCombo(Vec3 position, int streak);

private:
    void ShowPopup(const Template& popup, Vec3 position, const std::string& text, const Sprite& icon) const;

    const PerfectLandingConfig& _config;
};

}  // namespace game
