/*
 * Steps a tapped bottle tick by tick among rectangles and reports where it ends. Predict and Sweep
 * follow one pattern: FindNearby picks the features once, Kick starts a jump, and Advance is
 * called until it returns false, asking Hit about the features the bottle overlaps. The whole
 * state of a jump sits in one Flight, so a second tap is tried by copying it at that tick and
 * kicking the copy. A flight counts as lost unless Hit has set another kind.
 */
#include "playtest/bot/ballistics.h"

#include "engine/core/time.h"
#include "game/play/bottle/flight.h"

namespace playtest {
namespace {

using namespace game;

constexpr Vec2 kHalfSize{0.15f, kBottleHeight / 2};
constexpr float kReach = 6.5f;
constexpr int kLongestFlight = 200;  // ticks
constexpr float kSkin = 0.04f;       // what it stands on or brushes does not stop it
constexpr float kSafeMargin = 0.2f;  // from the edge of a platform

// Of the upright box around the turned bottle.
Vec2 HalfSizeAt(float degrees) {
    // Built on the first call, for whole degrees. A box that is mirrored or given half a turn
    // fills the same upright box, so the sign can go and 180 entries do: -270.6 becomes 270, then
    // entry 90, where width and height have changed places.
    static const auto table = [] {
        std::array<Vec2, 180> sizes;
        for (size_t angle = 0; angle < sizes.size(); ++angle) {
            const float c = std::abs(std::cos(glm::radians<float>(angle))), s = std::sin(glm::radians<float>(angle));
            sizes[angle] = {kHalfSize.x * c + kHalfSize.y * s, kHalfSize.x * s + kHalfSize.y * c};
        }
        return sizes;
    }();
    return table[static_cast<size_t>(std::abs(degrees)) % table.size()];
}

}  // namespace

struct Ballistics::Flight {
    Landing end;  // its position and tick are the flight's while it lasts
    Vec2 velocity{0};
    Flip flip;
    float angle = 0;
    int jumps = 0;
    int age = 0;  // ticks since the last kick
    bool inAir = false;
};

Fan Ballistics::Predict(const Takeoff& takeoff, int side, int secondSide, int stride) const {
    const Nearby nearby = FindNearby(takeoff.position, side);
    Flight flight{.angle = takeoff.angle, .jumps = takeoff.jumps, .inAir = takeoff.inAir};
    flight.end.position = takeoff.position;
    flight.end.tick = takeoff.tick + 1;
    Kick(flight, side);

    Fan fan;
    const bool mayTapAgain = secondSide != 0 && flight.jumps < 2;
    // Entries 0 and 1 stay lost, so that an index into the list is the delay itself. The first
    // real entry is made at age 2: with stride 2, delays 2, 4 and 6 are flown, and 3 and 5 repeat
    // the one before.
    if (mayTapAgain) fan.doubles.resize(Fan::kShortestDelay);
    while (Advance(flight, nearby)) {
        if (!mayTapAgain || flight.age < Fan::kShortestDelay) continue;
        if ((flight.age - Fan::kShortestDelay) % stride != 0) {
            fan.doubles.push_back(fan.doubles.back());
            continue;
        }
        Flight second = flight;
        Kick(second, secondSide);
        while (Advance(second, nearby)) {
        }
        fan.doubles.push_back(second.end);
    }
    fan.single = flight.end;
    return fan;
}

void Ballistics::Sweep(const Takeoff& takeoff, int side, int stride, const Way& safe) const {
    const Nearby nearby = FindNearby(takeoff.position, side);
    Flight flight{.angle = takeoff.angle, .jumps = takeoff.jumps, .inAir = takeoff.inAir};
    flight.end.position = takeoff.position;
    flight.end.tick = takeoff.tick + 1;
    Kick(flight, side);
    const auto boxOf = [](const Flight& each) { return Pose{each.end.position, each.angle}; };
    std::vector<Pose> single, second;
    size_t shown = 0;      // of the single flight's boxes, those already handed on with a way from them
    bool scraped = false;  // it ran into the side of something, and slid down it
    for (bool flying = true; flying && !scraped;) {
        flying = Advance(flight, nearby);
        // Hit zeroes the sideways speed when the bottle runs into a side, and that zero is how it
        // is noticed here.
        scraped = flight.velocity.x == 0;
        single.push_back(boxOf(flight));
        if (!flying || scraped || flight.jumps >= 2 || flight.age < Fan::kShortestDelay || flight.age % stride != 0)
            continue;
        Flight again = flight;
        Kick(again, side);
        // Starts with the steps of the first jump that no earlier way has covered. With safe
        // second taps at ages 4 and 8, one way holds steps 1 to 4 and its own flight, the next 5
        // to 8 and its own. A failed second tap leaves the count alone, so its steps go to the
        // next safe way.
        second.assign(single.begin() + static_cast<ptrdiff_t>(shown), single.end());
        while (Advance(again, nearby) && again.velocity.x != 0) second.push_back(boxOf(again));
        second.push_back(boxOf(again));
        if (!again.end.IsSafe() || again.velocity.x == 0) continue;
        // The span points into a vector that the next round overwrites, so the receiver must copy
        // what it keeps.
        safe(second);
        shown = single.size();
    }
    if (flight.end.IsSafe() && !scraped) safe(std::span(single).subspan(shown));
}

Ballistics::Nearby Ballistics::FindNearby(Vec2 from, int side) const {
    // A metre behind, kReach ahead and above, and down to a metre below the lowest line. Where the
    // field wraps around, a flight can come out on the other side, so the full width is taken
    // instead.
    Rect reach{{from.x - (side > 0 ? 1 : kReach), _rules.lowest - 1}, from + Vec2(side > 0 ? kReach : 1, kReach)};
    if (_rules.edges) reach = {{_rules.edges->x - 1, reach.min.y}, {_rules.edges->y + 1, reach.max.y}};
    Nearby nearby;
    for (const Feature& feature : _terrain.Features())
        if (!reach.Intersection(feature.sweep).IsEmpty()) nearby.push_back(&feature);
    return nearby;
}

void Ballistics::Kick(Flight& flight, int side) const {
    flight.velocity = Vec2(_rules.kick.Velocity(++flight.jumps)) * Vec2(side, 1);
    // Speed over gravity is the time to the top of the jump: a rise of 0.5 s with a factor of 1.6
    // gives a flip of 0.8 s.
    const float seconds = _rules.flipFactor * std::abs(flight.velocity.y / _rules.kick.gravity);
    const EKickDirection direction = side > 0 ? EKickDirection::Forward : EKickDirection::Backward;
    // Must come before the flag is set: the flip is told whether the bottle was in the air before
    // this tap.
    flight.flip.Begin(Repeat(flight.angle, 360), seconds, direction, flight.inAir);
    flight.inAir = true;
    flight.age = 0;
}

bool Ballistics::Advance(Flight& flight, const Nearby& nearby) const {
    Vec2& position = flight.end.position;
    flight.angle = flight.flip.Advance(Time::kFrameSeconds, 1);
    flight.velocity.y -= _rules.kick.gravity * Time::kFrameSeconds;
    // Wraps to 0.03 inside the far edge: with edges at -3 and 3, x = -3.1 becomes 2.97. The
    // position before the move is taken after this, or Hit would see a step across the whole
    // field.
    if (const auto& edges = _rules.edges; edges && (position.x < edges->x || position.x > edges->y))
        position.x = position.x < edges->x ? edges->y - 0.03f : edges->x + 0.03f;
    const Vec2 before = position, halfSize = HalfSizeAt(flight.angle);
    position += flight.velocity * Time::kFrameSeconds;
    ++flight.end.tick;

    for (const Feature* feature : nearby) {
        const Rect& box = feature->At(flight.end.tick);
        const bool overlaps = position.x + halfSize.x > box.min.x && position.x - halfSize.x < box.max.x &&
                              position.y + halfSize.y > box.min.y && position.y - halfSize.y < box.max.y;
        if (overlaps && Hit(flight, *feature, before, halfSize)) return false;
    }
    return ++flight.age < kLongestFlight && position.y > _rules.lowest;
}

// True when the flight ends here.
bool Ballistics::Hit(Flight& flight, const Feature& feature, Vec2 before, Vec2 halfSize) {
    Landing& end = flight.end;
    if (feature.role == ERole::Deadly) return true;
    if (feature.role == ERole::Finish) end.kind = Landing::Kind::Finished;
    if (feature.role == ERole::Unknown) end.triggers |= uint64_t{1} << feature.id % 64;
    end.stars |= feature.starBit;
    if (feature.role != ERole::Platform) return feature.role == ERole::Finish;

    const Rect& box = feature.At(end.tick);
    // The bottom may have been up to 0.16 below the top before this step: for a top at 2.0, a
    // bottom at 1.85 still counts as above, and one at 1.8 does not.
    const bool fromAbove = before.y - halfSize.y > box.max.y - 4 * kSkin;
    if (fromAbove && flight.velocity.y > 0) return false;
    if (fromAbove) {
        const float margin = std::min(end.position.x - box.min.x, box.max.x - end.position.x);
        // Half over the edge it may be caught by the next collider, but not by this one.
        if (margin < 0 && before.y - halfSize.y > box.max.y - kSkin) return false;
        if (margin < 0) return true;
        end.kind = Landing::Kind::Standing;
        end.feature = feature.id;
        end.position.y = box.max.y + kHalfSize.y;
        // A centre right at the edge adds 2, one 0.1 inside adds 1, and 0.2 or more adds nothing.
        end.risk += 2 * Clamp01(1 - margin / kSafeMargin) + (halfSize.x > 0.25f ? 2 : 0);
        return true;
    }
    if (before.y + halfSize.y < box.min.y + 4 * kSkin && flight.velocity.y > 0) {
        end.position.y = box.min.y - halfSize.y;
        flight.velocity.y = 0;
        end.risk += 2;
        return false;
    }
    const bool onTheLeft = before.x < box.Center().x;
    end.position.x = onTheLeft ? box.min.x - halfSize.x : box.max.x + halfSize.x;
    // Only moving into the side stops the bottle. The speed is zero from then on, so sliding along
    // adds no further risk.
    if (onTheLeft ? flight.velocity.x > 0 : flight.velocity.x < 0) {
        flight.velocity.x = 0;
        end.risk += 2;
    }
    return false;
}

}  // namespace playtest
