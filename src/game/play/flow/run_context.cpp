/*
 * Stores the mode before telling listeners, and only on a real change; lives are clamped first,
 * then announced on every set.
 */
#include "game/play/flow/run_context.h"

#include "game/data/saturate.h"

namespace game {

void RunContext::SetCurrentGameMode(GameMode mode) {
    if (std::exchange(_gameMode, mode) != mode) GameModeChanged.Raise(mode);
}

void RunContext::SetEndlessLives(int amount) {
    _endlessLives = std::clamp(amount, 0, kMaxEndlessLives);
    OnEndlessLivesChanged.Raise(_endlessLives);
}

void RunContext::AddEndlessLives(int amount) {
    // Saturates, so a huge amount ends at the limit instead of overflowing.
    SetEndlessLives(SaturatingAdd(_endlessLives, amount));
}

}  // namespace game
