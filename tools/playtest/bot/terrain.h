#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Collider;
}

namespace playtest {

class Pilot;

enum class ERole { Platform, Deadly, Star, Finish, Unknown };  // Unknown is any other trigger

// A collider in the play plane, as a rectangle that may move or come and go.
struct Feature {
    // An empty rectangle while it is switched off. Beyond the time watched it stays as it was last.
    const engine::Rect& At(int tick) const { return track[std::min<size_t>(tick, track.size() - 1)]; }
    bool IsSolid() const { return role == ERole::Platform || role == ERole::Deadly; }

    ERole role = ERole::Platform;
    int id = 0;
    unsigned starBit = 0;
    engine::Rect sweep;               // everywhere that it has been
    std::vector<engine::Rect> track;  // by tick since the watch began, up to its last change
};

// What the bottle can run into, watched tick by tick in the running game.
class Terrain {
public:
    explicit Terrain(const Pilot& pilot);

    void Watch();  // after every tick
    // Ticks since a solid thing within a jump of that place has moved; 0 while one is switched off.
    int TicksStillAround(engine::Vec2 place) const;

    const std::vector<Feature>& Features() const { return _features; }
    // The extent of the level surface under that point, across the seams between its colliders.
    std::optional<engine::Rect> SurfaceUnder(engine::Vec2 point) const;

private:
    struct Source {
        engine::Ref<engine::Collider> collider;
        uint32_t poseVersion = 0;
        bool running = false;
    };

    void Add(engine::Collider& collider, const Pilot& pilot);

    std::vector<Feature> _features;
    std::vector<Source> _sources;  // one for each feature
    int _tick = 0;
    bool _climbing;
};

}  // namespace playtest
