#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/play/bottle/bottle_config.h"
#include "playtest/bot/terrain.h"

namespace playtest {

// The bottle at a moment when it could be tapped.
struct Takeoff {
    engine::Vec2 position{0};
    float angle = 0;  // clockwise degrees
    int tick = 0;     // of the terrain
    int jumps = 0;    // already made
    bool inAir = false;
};

// Where a flight is expected to end.
struct Landing {
    enum class Kind { Lost, Standing, Finished };

    bool IsSafe() const { return kind != Kind::Lost; }
    // The same place by the same way.
    bool IsLike(const Landing& other) const {
        return kind == other.kind && feature == other.feature && stars == other.stars && triggers == other.triggers;
    }

    Kind kind = Kind::Lost;
    int feature = -1;
    engine::Vec2 position{0};  // of the bottle, once upright
    int tick = 0;
    float risk = 0;         // for a tilt, an edge or a bump, any of which the real flight may take badly
    unsigned stars = 0;     // a bit for each one touched
    uint64_t triggers = 0;  // likewise, for the triggers whose effect is unknown
};

// Where a jump ends, by the delay of its second tap. Those that come too soon or too late are lost.
struct Fan {
    static constexpr int kShortestDelay = 2;  // the finger has to lift

    Landing single;
    std::vector<Landing> doubles;
};

// Predicts flights among rectangles, far cheaper than the game plays them. It only decides what is tried first.
class Ballistics {
public:
    struct Rules {
        game::KickSettings kick;
        float flipFactor = 1.6f;
        float lowest = -1;                  // below this the bottle is lost
        std::optional<engine::Vec2> edges;  // left and right, where it wraps around
    };

    Ballistics(const Terrain& terrain, const Rules& rules) : _terrain(terrain), _rules(rules) {}

    // With `secondSide` 0, or no second jump left, only the single jump. `stride` skips delays by repeating one.
    Fan Predict(const Takeoff& takeoff, int side, int secondSide, int stride = 1) const;
    // The same flights, the second tap to the same side: for each that ends safely without sliding down the side of
    // anything, where the bottle was tick by tick, and how far it had turned, since it parted from one before it.
    struct Pose {
        engine::Vec2 position{0};
        float angle = 0;  // clockwise degrees
    };
    using Way = std::function<void(std::span<const Pose> poses)>;
    void Sweep(const Takeoff& takeoff, int side, int stride, const Way& safe) const;

private:
    struct Flight;
    using Nearby = std::vector<const Feature*>;

    Nearby FindNearby(engine::Vec2 from, int side) const;
    void Kick(Flight& flight, int side) const;
    bool Advance(Flight& flight, const Nearby& nearby) const;  // false once it has ended
    static bool Hit(Flight& flight, const Feature& feature, engine::Vec2 before, engine::Vec2 halfSize);

    const Terrain& _terrain;
    Rules _rules;
};

}  // namespace playtest
