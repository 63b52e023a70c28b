/*
 * Sets up the shared state of a run, drives each frame in a fixed order and takes everything down
 * again. RunFrame alternates between the systems' phases and the scene's callbacks, so later steps
 * see what earlier ones moved. Systems are added on demand, even in the middle of a phase. One
 * engine at a time is registered in current, through which components reach the scene.
 */
#include "engine/scene/engine.h"

#include <ctime>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/assets.h"

namespace engine {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(const EngineOptions& options)
    : _applicationScope(std::make_unique<Scope>()), _scene(std::make_unique<Scene>(*_applicationScope)) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    tzset();
    Time::Reset();
    Time::SetWallClock(options.wallClock);
    Random::SeedAll(options.seed);
    Input::Reset();
    Screen::SetSize(options.screenWidth, options.screenHeight);
    Application::Reset(options.developerMode);
}

Engine::~Engine() {
    // Objects go before the scope and systems that they may still use, and current stays set until
    // the end so that their last callbacks can reach the engine. Systems go newest first.
    _scene->Unload(false);
    _applicationScope.reset();
    Scheduler::Reset();
    Assets::Reset();
    while (!_systems.empty()) _systems.pop_back();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

System& Engine::AddSystem(std::unique_ptr<engine::System> system) {
    return *_systems.emplace_back(std::move(system));
}

void Engine::Run(EPhase phase) {
    // By index, since a system may ask for a new one while it runs and so make the vector grow.
    // The new one is then run in this same phase.
    for (size_t i = 0; i < _systems.size(); ++i) Guarded([&] { _systems[i]->Run(phase); });
}

void Engine::RunIdle(std::chrono::steady_clock::time_point until) {
    for (bool left = true; left && std::chrono::steady_clock::now() < until;) {
        left = false;
        // RunIdle is called before left is looked at; the other way round, one busy system would
        // keep the rest from their turn. The clock is read only between rounds, so a round may end
        // after the deadline.
        for (size_t i = 0; i < _systems.size(); ++i) Guarded([&] { left = _systems[i]->RunIdle() || left; });
    }
}

void Engine::RunFrame() {
    Time::BeginFrame();
    Input::BeginFrame();
    Scheduler::RunPosted();
    Run(EPhase::ServiceAnswers);
    _scene->RunFirstFrames();
    // With no time passing, the components' step callbacks are left out, but the Physics phase
    // still runs.
    if (Time::Delta() > 0) _scene->RunPhysicsStepCallbacks();
    Run(EPhase::Physics);
    Run(EPhase::Pointer);
    _scene->RunFrameCallbacks();
    Scheduler::RunRoutines();
    Run(EPhase::Tweens);
    Run(EPhase::Animators);
    Run(EPhase::Particles);
    // Comes after physics, routines, tweens and animators, so a component such as a trail sees
    // where its object ended up in this frame.
    _scene->RunAfterFrameCallbacks();
    Run(EPhase::Layout);
    Run(EPhase::Sound);
    Scheduler::RunEndOfFrameRoutines();
    _scene->FinishFrame();
}

}  // namespace engine
