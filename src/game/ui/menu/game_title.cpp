/*
 * Shows the logo with the badge of the current mode, lets it leave by an animation or at once, and
 * places it for either kind of level.
 */
#include "game/ui/menu/game_title.h"

#include "engine/animation/tween_animation.h"
#include "engine/scene/registry.h"
#include "engine/ui/world_graphics.h"
#include "game/play/flow/run_context.h"

namespace game {
namespace {

const Registered<GameTitle> registered;

constexpr float kLogoHeight = 5.6f;
constexpr float kTowerJumpLogoDepth = -0.5f;

}  // namespace

void GameTitle::Describe(Fields<GameTitle>& fields) {
    fields.Add("towerJumpMode", &GameTitle::towerJumpMode)
        .Add("classicMode", &GameTitle::classicMode)
        .Add("thisAnimation", &GameTitle::thisAnimation)
        .Add("spriteRenderer", &GameTitle::spriteRenderer);
}

void GameTitle::Show() {
    // Brings back the alpha that HideImmediate sets to 0.
    spriteRenderer->SetColor(kWhite);
    thisAnimation->Rewind();
    SetLogoPosition();
    towerJumpMode->SetActive(_run->IsMode(GameMode::TowerJump));
    classicMode->SetActive(_run->IsMode(GameMode::Normal));
}

void GameTitle::Hide() {
    thisAnimation->Restart();
    HideBadges();
}

void GameTitle::HideImmediate() {
    // Leaves the badges as they are, unlike Hide.
    spriteRenderer->SetAlpha(0);
}

void GameTitle::SetLogoPosition() {
    const Vec3 position = Object().LocalPosition();
    // Changes the height alone, to 5.6.
    Object().SetLocalPosition({position.x, kLogoHeight, position.z});
}

void GameTitle::SetLogoPositionForTowerJump(Vec3 position) {
    // Takes x and y from the caller and replaces z: (1, 20, 3) becomes (1, 20, -0.5).
    Object().SetLocalPosition({position.x, position.y, kTowerJumpLogoDepth});
}

void GameTitle::HideBadges() {
    towerJumpMode->SetActive(false);
    classicMode->SetActive(false);
}

}  // namespace game
