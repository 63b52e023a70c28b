#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/bullet/fixture.h"

namespace engine {

// Which colliders touch and which are inside a trigger. It notes the changes during a step and reports them after it.
class Touches {
public:
    explicit Touches(const Dynamics& dynamics) : _dynamics(dynamics) {}

    // After every sub-step.
    void UpdateContacts();
    void UpdateTriggers(std::span<const std::unique_ptr<Fixture>> triggers,
                        std::span<const std::unique_ptr<Fixture>> solids, std::span<Fixture* const> moved);

    void Report();

private:
    enum class EChange { ContactBegin, ContactEnd, TriggerEnter, TriggerExit };

    struct Pair {
        Ref<Collider> a;  // of a trigger and a solid, the trigger
        Ref<Collider> b;
        Vec3 point{0};
        Vec3 normal{0};  // from b to a
        bool confirmed = false;

        bool Joins(const Fixture& one, const Fixture& other) const;
    };
    struct Change {
        EChange kind;
        Pair pair;
    };

    void ReadManifold(const btPersistentManifold& manifold);
    void TestEntry(const Fixture& trigger, const Fixture& solid);
    void EndParted(std::vector<Pair>& pairs, EChange kind, float gap);
    bool StaysTogether(const Pair& pair, bool inTrigger, float gap) const;
    static void Tell(EChange kind, const Pair& pair);

    const Dynamics& _dynamics;
    std::vector<Pair> _contacts;
    std::vector<Pair> _overlaps;
    std::vector<Change> _changes;
};

}  // namespace engine
