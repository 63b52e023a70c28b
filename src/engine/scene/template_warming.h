#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace engine {

// The game's warmer. It reads a little at the end of every frame, and more in the time that a host has to spare
// between frames, such as while the loading screen waits for the start's steps.
class TemplateWarming : public System {
public:
    void Add(const Template& source) { _warmer.Add(source); }

    void Run(EPhase phase) override;
    bool RunIdle() override { return _warmer.Step(); }

private:
    TemplateWarmer _warmer;
};

}  // namespace engine
