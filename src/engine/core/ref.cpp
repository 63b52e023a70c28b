#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

// Never destroyed: statics anywhere may still hold a Ref while the process ends.
Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Tracked::Tracked() {
    Slots& slots = AllSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        LifeId::generations = slots.generations.data();
    }
    _life = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!_life.IsAlive()) return;
    Slots& slots = AllSlots();
    // A slot whose generations have run out is retired.
    if (++slots.generations[_life.slot] != 0) slots.free.push_back(_life.slot);
}

void ThrowEmptyRef() {
    throw EmptyRefError();
}

}  // namespace engine
