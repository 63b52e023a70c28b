/*
 * Collects logged errors so that they can fail a test, builds scene objects from inline JSON, and
 * advances the current engine by whole frames.
 */
#include "support/engine_test.h"

#include "engine/core/time.h"
#include "engine/scene/assets.h"

namespace support {

using namespace engine;

ErrorWatch::ErrorWatch() {
    Log::OnMessage().Subscribe(this, [this](ELogLevel level, std::string_view message) {
        if (level == ELogLevel::Error) _errors.emplace_back(message);
    });
}

ErrorWatch::~ErrorWatch() {
    for (const std::string& error : _errors) ADD_FAILURE() << "logged: " << error;
}

SceneObject& Build(std::string_view json, SceneObject* parent) {
    Assets::Provide("test", json);
    return Instantiate(Template("test"), parent);
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Current().RunFrame();
}

void RunSeconds(double seconds) {
    // Rounds to the nearest frame, so a wait shorter than half a frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

}  // namespace support
