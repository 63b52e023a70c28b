/*
 * Supplies the wall and floor colours for a run, chosen by game mode and, for levels, by progress
 * through the list.
 */
#include "game/play/world/level_colors.h"

#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr size_t kEndlessColor = 0;
constexpr size_t kTowerJumpColor = 2;

const Registered<LevelColorData> registered;

}  // namespace

void LevelColor::Describe(Fields<LevelColor>& fields) {
    fields.Add("wallColor", &LevelColor::wallColor).Add("floorColor", &LevelColor::floorColor);
}

void LevelColorData::Describe(Fields<LevelColorData>& fields) {
    fields.Add("configColors", &LevelColorData::configColors);
}

void LevelColorData::Validate(const AssetNode& node) const {
    // Index 2 must exist for tower jump; this also keeps the modulo in For from dividing by zero.
    if (configColors.size() <= kTowerJumpColor) node.Fail("at least three colours are needed");
}

const LevelColor& LevelColorData::For(GameMode mode, int worldProgress) const {
    if (mode == GameMode::Endless) return configColors.at(kEndlessColor);
    if (mode == GameMode::TowerJump) return configColors.at(kTowerJumpColor);
    // With 5 colours, a progress of 7 gives index 2.
    return configColors.at(static_cast<size_t>(worldProgress) % configColors.size());
}

}  // namespace game
