/*
 * Draws the remaining lives of an endless run as a row of hearts. The row is redrawn in full from
 * the run's count, both when the component is enabled and when the count changes, so no heart has
 * to remember its state.
 */
#include "game/ui/hud/endless_health.h"

#include "engine/scene/registry.h"
#include "game/play/flow/run_context.h"

namespace game {

static const Registered<EndlessHeart, EndlessHealth> registered;

void EndlessHeart::Describe(Fields<EndlessHeart>& fields) {
    fields.Add("hearthImage", &EndlessHeart::hearthImage)
        .Add("defaultSprite", &EndlessHeart::defaultSprite)
        .Add("spentSprite", &EndlessHeart::spentSprite);
}

void EndlessHeart::DisableHeart() {
    hearthImage->SetColor({0.5f, 0.5f, 0.5f, 1});
    if (spentSprite) hearthImage->SetSprite(*spentSprite);
}

void EndlessHeart::EnableDefaultHeart() {
    hearthImage->SetColor({});
    hearthImage->SetSprite(defaultSprite);
}

void EndlessHealth::Describe(Fields<EndlessHealth>& fields) {
    fields.Add("hearts", &EndlessHealth::hearts);
}

void EndlessHealth::OnCreate() {
    _run->OnEndlessLivesChanged.Subscribe(this, &EndlessHealth::SetHealth);
}

void EndlessHealth::SetHealth() {
    int lives = _run->EndlessLives();
    for (const Ref<EndlessHeart>& heart : hearts) {
        // With three hearts and two lives the test sees 2, 1 and 0: two are lit and the last is
        // spent. Lives beyond the row's length are not shown.
        if (lives-- > 0)
            heart->EnableDefaultHeart();
        else
            heart->DisableHeart();
    }
}

}  // namespace game
