#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

// A seeded generator that gives the same numbers on every machine. A copy is its saved state.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    static Random& Game();      // whatever changes the outcome of play or the saved game
    static Random& Cosmetic();  // particles, shakes, the pitch of a sound
    static void SeedAll(uint64_t seed);

    uint64_t Next();
    float Value();                      // [0, 1]
    float Range(float min, float max);  // both bounds included
    int Range(int min, int end);        // `end` excluded; `min` when there is no choice

    // The list must not be empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

private:
    uint64_t _state;
};

}  // namespace engine
