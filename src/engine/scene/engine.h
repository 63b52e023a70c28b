#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/scene.h"

namespace engine {

// The places in a frame where systems run, in order. In between, the engine calls the components and routines.
enum class EPhase {
    ServiceAnswers,  // after input; then first-frame and physics-step callbacks
    Physics,         // the step, then contact and trigger callbacks
    Pointer,         // then per-frame callbacks and routines
    Tweens,
    Animators,
    Particles,  // then after-frame callbacks
    Layout,
    Sound,  // then end-of-frame routines and destruction
};

// What the components of one kind share: the physics world, the tween list, the mixer. It is made when
// Engine::System<T>() first asks for it, and outlives every object and service.
class System : public Owner {
public:
    // Called for every phase of every frame.
    virtual void Run(EPhase) {}
    // Does a little of the work that can wait, and says whether some is left.
    virtual bool RunIdle() { return false; }
};

struct EngineOptions {
    uint64_t seed = 1;
    int screenWidth = 1080;
    int screenHeight = 1920;
    DateTime wallClock = DateTime::FromUnixMilliseconds(1'803'891'600'000);  // 2027-03-01 09:00 UTC
    bool developerMode = false;
};

// The scene, its systems and the frame that runs them. One at a time; it neither draws nor needs a window.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    static Engine& Current();
    static Scene& CurrentScene() { return *Current()._scene; }
    static Scope& ApplicationScope() { return *Current()._applicationScope; }

    template <class T>
    static T& System() {
        if (!_system<T>) _system<T> = &static_cast<T&>(Current().AddSystem(std::make_unique<T>()));
        return *_system<T>;
    }

    // Exactly 1/60 s.
    void RunFrame();
    // Spends time that a host has to spare before its next frame on the systems' work that can wait, until `until`
    // or until none is left. Nothing that it does shows in a frame, so a host without time to spare need not call it.
    void RunIdle(std::chrono::steady_clock::time_point until);

private:
    engine::System& AddSystem(std::unique_ptr<engine::System> system);
    void Run(EPhase phase);

    template <class T>
    static inline Ref<T> _system;

    std::vector<std::unique_ptr<engine::System>> _systems;
    std::unique_ptr<Scope> _applicationScope;
    std::unique_ptr<Scene> _scene;
};

}  // namespace engine
