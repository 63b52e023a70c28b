/*
 * Keeps two lists of collider pairs, solid contacts and trigger overlaps, and queues a change when
 * a pair joins or parts. Contacts come from Bullet's manifolds, overlaps from sampling the way of
 * whatever has moved, and both part by the gap between the shapes. The updates run after a
 * sub-step and before the fixtures settle, as they need the start poses and moved flags. Report
 * then tells both sides, so listeners never run in the middle of a step.
 */
#include "engine/physics/bullet/touches.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/log.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

// Metres. Without room between the two, a body that settles would land twice.
constexpr float kContactBeginGap = 0.005f;
constexpr float kContactEndGap = 0.02f;
constexpr float kTriggerSampleSpacing = 0.05f;

bool OverlapOnTheirWay(const Fixture& a, const Fixture& b) {
    // The way of one relative to the other: two that move together need a single sample.
    const btVector3 way =
        (a.Pose().getOrigin() - a.StartPose().getOrigin()) - (b.Pose().getOrigin() - b.StartPose().getOrigin());
    // A way of 0.12 m gives 1 + 2 = 3 samples, at 1, 2/3 and 1/3, so they are always less than the
    // spacing apart. The start is left out, being where the last sub-step ended.
    const int samples = 1 + static_cast<int>(way.length() / kTriggerSampleSpacing);
    for (int i = samples; i > 0; --i) {
        const float t = static_cast<float>(i) / samples;
        const btTransform poseA = Interpolate(a.StartPose(), a.Pose(), t);
        if (Gap(a.Shape(), poseA, b.Shape(), Interpolate(b.StartPose(), b.Pose(), t)) <= 0) return true;
    }
    return false;
}

SceneObject& WholeOf(const Collider& collider) {
    const RigidBody* body = collider.Body();
    return body ? body->Object() : collider.Object();
}

std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Component>> listeners;
    const auto collect = [&](const SceneObject& object) {
        for (const auto& component : object.Components())
            if (dynamic_cast<ContactListener*>(component.get())) listeners.emplace_back(component.get());
    };
    collect(collider.Object());
    // A collider on the body's own object would otherwise have its listeners told twice.
    if (const SceneObject& whole = WholeOf(collider); &whole != &collider.Object()) collect(whole);
    return listeners;
}

bool IsLive(const Ref<Collider>& collider) {
    return collider && !collider->Object().IsDoomed();
}

}  // namespace

// Matches colliders, not fixtures, in either order, so a pair survives when a fixture is retired
// and made anew.
bool Touches::Pair::Joins(const Fixture& one, const Fixture& other) const {
    const LifeId first = one.Source().Life(), second = other.Source().Life();
    return (a.Life() == first && b.Life() == second) || (a.Life() == second && b.Life() == first);
}

void Touches::UpdateContacts() {
    for (const btPersistentManifold* manifold : _dynamics.Manifolds())
        if (manifold->getBody0()->isActive() || manifold->getBody1()->isActive()) ReadManifold(*manifold);
    EndParted(_contacts, EChange::ContactEnd, kContactEndGap);
}

// A manifold is of one pair of colliders, also inside a compound.
void Touches::ReadManifold(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Bullet also keeps points for shapes that are merely close. An impulse proves a touch
        // even where the gap is wider than the limit.
        const bool touches = point.getDistance() <= kContactBeginGap || point.getAppliedImpulse() > 0;
        if (touches && (!deepest || point.getDistance() < deepest->getDistance())) deepest = &point;
    }
    if (!deepest) return;

    // In a compound, the point's index tells which part was hit.
    const Fixture& a = static_cast<const Proxy*>(manifold.getBody0())->Part(deepest->m_index0);
    const Fixture& b = static_cast<const Proxy*>(manifold.getBody1())->Part(deepest->m_index1);
    const auto known = std::ranges::find_if(_contacts, [&](const Pair& pair) { return pair.Joins(a, b); });
    const Pair pair{a.Source(), b.Source(), FromBullet(deepest->getPositionWorldOnB()),
                    FromBullet(deepest->m_normalWorldOnB), true};
    // A known pair is replaced whole, sides included, because the normal fits the order of the
    // bodies in this manifold. Being confirmed spares it the gap test in this sub-step.
    if (known != _contacts.end()) {
        *known = pair;
    } else {
        _contacts.push_back(pair);
        _changes.push_back({EChange::ContactBegin, pair});
    }
}

void Touches::UpdateTriggers(std::span<const std::unique_ptr<Fixture>> triggers,
                             std::span<const std::unique_ptr<Fixture>> solids, std::span<Fixture* const> moved) {
    for (const Fixture* mover : moved) {
        const WorldBounds& way = mover->SweptBounds();
        if (mover->IsTrigger()) {
            // Solids that have moved are left to their own turn in the loop, so no pair is tested
            // twice.
            for (const auto& solid : solids)
                if (!solid->HasMoved() && way.Overlaps(solid->Bounds())) TestEntry(*mover, *solid);
        } else {
            for (const auto& trigger : triggers)
                if (way.Overlaps(trigger->SweptBounds())) TestEntry(*trigger, *mover);
        }
    }
    // Runs after the entries and looks at the final poses, so a solid that shot right through a
    // trigger enters and leaves in the same sub-step, and both are reported.
    EndParted(_overlaps, EChange::TriggerExit, kContactBeginGap);
}

void Touches::TestEntry(const Fixture& trigger, const Fixture& solid) {
    // The same body, or none on either side.
    if (trigger.Body() == solid.Body() || !_dynamics.Interact(trigger.Layer(), solid.Layer())) return;
    // A pair already inside needs no sampling; EndParted decides how long it lasts.
    if (std::ranges::any_of(_overlaps, [&](const Pair& pair) { return pair.Joins(trigger, solid); })) return;
    if (!OverlapOnTheirWay(trigger, solid)) return;
    _overlaps.push_back({trigger.Source(), solid.Source()});
    _changes.push_back({EChange::TriggerEnter, _overlaps.back()});
}

void Touches::EndParted(std::vector<Pair>& pairs, EChange kind, float gap) {
    std::erase_if(pairs, [&](const Pair& pair) {
        if (pair.confirmed || StaysTogether(pair, kind == EChange::TriggerExit, gap)) return false;
        _changes.push_back({kind, pair});
        return true;
    });
    // A confirmation holds for one sub-step and must be earned again in the next.
    for (Pair& pair : pairs) pair.confirmed = false;
}

// Measured on the shapes, because Bullet forgets its points when a body slides, sleeps or is rebuilt.
bool Touches::StaysTogether(const Pair& pair, bool inTrigger, float gap) const {
    const Fixture* a = Fixture::Of(pair.a);
    const Fixture* b = Fixture::Of(pair.b);
    // A collider whose fixture is gone and was not remade ends its pairs.
    if (!a || !b) return false;
    if (!a->HasMoved() && !b->HasMoved()) return true;
    // A remade fixture may have changed its kind or layer: a solid that has become a trigger ends
    // its contacts, and a trigger that has become solid its overlaps.
    if (a->IsTrigger() != inTrigger || b->IsTrigger() || !_dynamics.Interact(a->Layer(), b->Layer())) return false;
    // The bounds are a cheap test that rules out distant pairs before the exact gap is computed.
    return Grown(a->Bounds(), gap).Overlaps(b->Bounds()) && Gap(a->Shape(), a->Pose(), b->Shape(), b->Pose()) <= gap;
}

void Touches::Report() {
    for (const auto& [kind, pair] : _changes) {
        Tell(kind, pair);
        // The other side hears of it with the roles swapped and the normal turned round, so it
        // points towards whoever is told.
        Tell(kind, {pair.b, pair.a, pair.point, -pair.normal});
    }
    _changes.clear();
}

// Tells side a. Any listener may destroy or switch off either side, so both are looked at again for the next.
void Touches::Tell(EChange kind, const Pair& pair) {
    if (!IsLive(pair.a)) return;
    for (const Ref<Component>& component : ListenersOf(*pair.a)) {
        // If b has been destroyed there is nothing left to name, so side a hears nothing, not even
        // of the end. A b that is merely doomed is still reported.
        if (!pair.b || !IsLive(pair.a) || !component || !component->Object().IsActive()) continue;
        auto& listener = dynamic_cast<ContactListener&>(*component);
        const Contact contact{WholeOf(*pair.b), *pair.b, *pair.a, pair.point, pair.normal};
        Guarded([&] {
            switch (kind) {
                case EChange::ContactBegin: return listener.OnContactBegin(contact);
                case EChange::ContactEnd: return listener.OnContactEnd(contact);
                case EChange::TriggerEnter: return listener.OnTriggerEnter(*pair.b);
                case EChange::TriggerExit: return listener.OnTriggerExit(*pair.b);
            }
        });
    }
}

}  // namespace engine
