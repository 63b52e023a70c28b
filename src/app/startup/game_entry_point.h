#pragma once

#include "engine/scene/component.h"

namespace engine {
class Scope;
}

namespace app {

// Starts the game scene: behind the loading overlay it has start-up run, and then starts the scene's parts in order.
class GameEntryPoint : public engine::Component {
public:
    // It asks the scope itself for the many parts that it starts, in place of listing each of them three times.
    void Construct(engine::Scope& scope) { _scope = &scope; }

    void InitScene();
    // Every part of the scene has been started.
    bool IsSceneStarted() const { return _isSceneStarted; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void InitParts();

    template <class T>
    T& Get() const;

    engine::Scope* _scope = nullptr;
    bool _isSceneStarted = false;
};

}  // namespace app
