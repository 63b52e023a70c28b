#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace support {

// A folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::string& name, std::string_view text) const;
    std::string Read(const std::string& name) const;

private:
    std::filesystem::path _path;
};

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
