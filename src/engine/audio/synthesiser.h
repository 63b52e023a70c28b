#pragma once

#include <vector>

namespace engine {

struct SoundRecipe;

inline constexpr int kSampleRate = 44100;

// Mono samples whose loudest is the recipe's peak.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace engine
