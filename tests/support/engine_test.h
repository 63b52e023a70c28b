#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "playtest/temporary_folder.h"

namespace support {

using playtest::TemporaryFolder;

// Fails the test for every logged error that it has not taken.
class ErrorWatch : public engine::Owner {
public:
    ErrorWatch();
    ~ErrorWatch() override;
    std::vector<std::string> Take() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
};

// Builds a template from its text.
engine::SceneObject& Build(std::string_view json, engine::SceneObject* parent = nullptr);
void RunFrames(int count);
void RunSeconds(double seconds);

// A bare engine with an empty scene, on the virtual clock.
class EngineTest : public testing::Test {
protected:
    ErrorWatch errors;
    engine::Engine runtime;
    engine::Owner owner;  // for the test's own subscriptions and routines
};

}  // namespace support
