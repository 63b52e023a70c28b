/*
 * Lights a row of stars from its start up to a count; the public calls differ only in the count
 * they pass on.
 */
#include "game/ui/hud/tower_jump_stars.h"

#include "engine/scene/registry.h"
#include "game/play/flow/run_context.h"

namespace game {

static const Registered<TowerJumpStars> registered;

void TowerJumpStars::Describe(Fields<TowerJumpStars>& fields) {
    fields.Add("starOnSprite", &TowerJumpStars::starOnSprite)
        .Add("starOffSprite", &TowerJumpStars::starOffSprite)
        .Add("starOffColor", &TowerJumpStars::starOffColor)
        .Add("stars", &TowerJumpStars::stars);
}

void TowerJumpStars::UpdateStars() {
    Light(_run->TowerJumpStars);
}

void TowerJumpStars::AddOneStar() {
    Light(_run->TowerJumpStars + 1);
}

void TowerJumpStars::Light(int count) {
    for (const Ref<Image>& star : stars) {
        // Counts down star by star: 2 passes the test as 2 and as 1, then fails at 0, so two stars
        // are lit. A count above the row's size lights them all.
        const bool isLit = count-- > 0;
        star->SetSprite(isLit ? starOnSprite : starOffSprite);
        star->SetColor(isLit ? Color() : starOffColor);
    }
}

}  // namespace game
