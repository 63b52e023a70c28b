#pragma once

#include <vector>

#include "engine/scene/engine.h"

namespace engine {

// Steps only the components that have something to do, so that an idle one costs nothing.
// T has `bool Step()`, false once it is idle again, and a `bool _stepping` that belongs to this class.
template <class T, EPhase Phase>
class Stepper : public System {
public:
    static void Wake(T& component) {
        if (!std::exchange(component._stepping, true)) Engine::System<Stepper>()._awake.emplace_back(component);
    }

    void Run(EPhase phase) override {
        if (phase != Phase) return;
        // By index: a step may wake others.
        for (size_t i = 0; i < _awake.size(); ++i) {
            T* const component = _awake[i].Get();
            bool busy = false;
            if (component && component->IsRunning()) Guarded([&] { busy = component->Step(); });
            if (busy || !_awake[i]) continue;
            component->_stepping = false;
            _awake[i] = nullptr;
        }
        std::erase_if(_awake, [](const Ref<T>& component) { return !component; });
    }

private:
    std::vector<Ref<T>> _awake;
};

}  // namespace engine
