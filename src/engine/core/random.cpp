/*
 * Derives repeatable numbers from a 64-bit state that advances once per draw. Play and effects
 * draw from separate generators, so an extra particle leaves the sequence of play unchanged.
 */
#include "engine/core/random.h"

#include <algorithm>

namespace engine {

Random& Random::Game() {
    static Random random;
    return random;
}

Random& Random::Cosmetic() {
    static Random random;
    return random;
}

void Random::SeedAll(uint64_t seed) {
    Random seeds(seed);
    Game() = Random(seeds.Next());
    Cosmetic() = Random(seeds.Next());
}

// SplitMix64: neighbouring seeds, such as level numbers, give unrelated sequences.
uint64_t Random::Next() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1.
    constexpr uint32_t kLargest = (1u << 24) - 1;
    return static_cast<float>(Next() >> 40) / kLargest;
}

float Random::Range(float min, float max) {
    return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int end) {
    // Returns without drawing, so the sequence does not advance.
    if (end <= min) return min;
    // Widened first, as INT_MAX - INT_MIN overflows an int.
    const auto choices = static_cast<uint64_t>(int64_t{end} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % choices));
}

}  // namespace engine
