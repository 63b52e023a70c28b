/*
 * Turns the colliders that the bottle can run into at the play plane into rectangles, each with a
 * record by tick of where it was. The constructor scans the scene once and Add gives each collider
 * its role. From then on Watch has to run once after every tick, because its counter is the index
 * into the records. The two queries answer for the last tick watched.
 */
#include "playtest/bot/terrain.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_settings.h"
#include "engine/scene/fields.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/world/finish_trigger.h"
#include "playtest/bot/pilot.h"

namespace playtest {
namespace {

using namespace game;

constexpr float kHalfDepth = 0.15f;      // of the bottle
constexpr float kSmallestMove = 0.003f;  // less is a thing settling
constexpr float kJumpReach = 5.5f;
// Both corners are one far point, so it has no size, lies under no real place and can be told by
// plain comparison.
constexpr Rect kNowhere{Vec2(-1e6f), Vec2(-1e6f)};

bool CrossesPlayPlane(const WorldBounds& bounds) {
    return bounds.min.z < kHalfDepth && bounds.max.z > -kHalfDepth;
}

Rect Outline(const WorldBounds& bounds) {
    return {Vec2(bounds.min), Vec2(bounds.max)};
}

Rect PresentOutline(const Ref<Collider>& collider) {
    if (!collider || !collider->IsRunning()) return kNowhere;
    const WorldBounds bounds = collider->Bounds();
    return CrossesPlayPlane(bounds) ? Outline(bounds) : kNowhere;
}

}  // namespace

Terrain::Terrain(const Pilot& pilot) : _climbing(pilot.IsClimbing()) {
    const auto settings = Assets::Load<PhysicsSettings>("settings/physics");
    const SceneObject& bottle = pilot.Bottle().Object();
    for (SceneObject* root : Engine::CurrentScene().Roots()) {
        for (const Ref<Collider>& collider : root->FindAllInChildren<Collider>()) {
            const SceneObject& object = collider->Object();
            // A collider that is not running still passes, so that Watch can see it switch on
            // later.
            if (!object.IsActive() || object.IsDoomed() || object.IsWithin(bottle)) continue;
            if (settings->Interact(object.Layer(), bottle.Layer())) Add(*collider, pilot);
        }
    }
}

void Terrain::Add(Collider& collider, const Pilot& pilot) {
    const WorldBounds bounds = collider.Bounds();
    if (!CrossesPlayPlane(bounds)) return;
    const SceneObject& object = collider.Object();
    // The id is also the index: the early returns below push nothing, and _sources grows in step,
    // which lets Watch pair the two by position.
    Feature feature{.id = static_cast<int>(_features.size()), .sweep = Outline(bounds)};
    feature.track = {PresentOutline(collider)};

    const auto star = std::ranges::find(pilot.Stars(), Ref<SceneObject>(collider.Object()));
    if (!collider.IsTrigger()) {
        feature.role = object.Layer() == ELayer::Ground ? ERole::Deadly : ERole::Platform;
    } else if (star != pilot.Stars().end()) {
        if (!pilot.Aim().allStars || pilot.IsTaken(object)) return;
        feature.role = ERole::Star;
        // The bit follows the star's place in the pilot's list: the third star, at index 2, gets
        // 4.
        feature.starBit = 1u << (star - pilot.Stars().begin());
    } else {
        feature.role = object.Find<FinishTrigger>() ? ERole::Finish : ERole::Unknown;
    }
    _features.push_back(std::move(feature));
    _sources.push_back({collider, object.PoseVersion(), collider.IsRunning()});
}

void Terrain::Watch() {
    ++_tick;
    for (size_t i = 0; i < _sources.size(); ++i) {
        Source& source = _sources[i];
        const bool running = source.collider && source.collider->IsRunning();
        const uint32_t version = running ? source.collider->Object().PoseVersion() : source.poseVersion;
        if (running == source.running && version == source.poseVersion) continue;
        source = {source.collider, version, running};

        Feature& feature = _features[i];
        const Rect now = PresentOutline(source.collider), before = feature.track.back();
        // The comparison is with the last rectangle recorded, not with the last tick, so a slow
        // drift adds up: at 0.001 a tick for both corners the sum is 0.002, then 0.004, and the
        // second tick is recorded.
        if (glm::distance(now.min, before.min) + glm::distance(now.max, before.max) < kSmallestMove) continue;
        // Fills the quiet ticks with the old rectangle so that the new one lands at index _tick. A
        // first change at tick 5 grows the track from 1 entry to 6.
        feature.track.resize(_tick, before);
        feature.track.push_back(now);
        if (now != kNowhere)
            feature.sweep = {glm::min(feature.sweep.min, now.min), glm::max(feature.sweep.max, now.max)};
    }
}

int Terrain::TicksStillAround(Vec2 place) const {
    // Without climbing the bottle's way is to the right: from x = 10 this looks from 9.5 to 15.5,
    // in a tower from -1 to 21.
    const Rect reach{place - Vec2(_climbing ? kJumpReach * 2 : 0.5f, kJumpReach),
                     place + Vec2(_climbing ? kJumpReach * 2 : kJumpReach, kJumpReach)};
    int still = _tick;
    for (const Feature& feature : _features) {
        if (!feature.IsSolid() || reach.Intersection(feature.sweep).IsEmpty()) continue;
        // The sweep keeps the places it had, which is how a thing now switched off is still found
        // here.
        if (feature.track.back() == kNowhere) return 0;
        // The track ends at the last change: with 6 entries at tick 8, that is 8 + 1 - 6 = 3 ticks
        // ago.
        still = std::min(still, _tick + 1 - static_cast<int>(feature.track.size()));
    }
    return still;
}

std::optional<Rect> Terrain::SurfaceUnder(Vec2 point) const {
    std::optional<Rect> surface;
    for (const Feature& feature : _features) {
        const Rect& box = feature.track.back();
        if (feature.role != ERole::Platform || box.min.x > point.x || box.max.x < point.x) continue;
        if (box.max.y <= point.y && (!surface || box.max.y > surface->max.y)) surface = box;
    }
    // Features come in no order along x, so the passes repeat until one adds nothing.
    for (bool grew = surface.has_value(); std::exchange(grew, false);) {
        for (const Feature& feature : _features) {
            const Rect& box = feature.track.back();
            // Heights are compared with the first box, whose top never changes here, so shallow
            // steps cannot chain into a ramp.
            if (feature.role != ERole::Platform || std::abs(box.max.y - surface->max.y) > 0.02f) continue;
            if (box.min.x > surface->max.x + 0.05f || box.max.x < surface->min.x - 0.05f) continue;
            grew |= box.min.x < surface->min.x || box.max.x > surface->max.x;
            surface->min.x = std::min(surface->min.x, box.min.x);
            surface->max.x = std::max(surface->max.x, box.max.x);
        }
    }
    return surface;
}

}  // namespace playtest
