#pragma once

#include <optional>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {

// A single tween that a template sets up, of any property that an animator can drive.
class TweenAnimation : public Component {
public:
    static void Describe(Fields<TweenAnimation>& fields);

    void Play() { Prepared().Play(); }
    void Pause() { Prepared().Pause(); }
    void Rewind() { Prepared().Rewind(); }  // to its start, paused
    void Restart() { Prepared().Restart(); }
    bool IsPlaying() const { return _tween.IsPlaying(); }

private:
    struct Value {
        Vec4 channels{0};
    };
    friend void Read(const AssetNode& node, Value& value) { value.channels = ReadChannels(node); }

    void OnCreate() override;
    Tween Prepared();

    Ref<SceneObject> target;  // its own object unless set
    std::string property = "scale";
    std::optional<Value> from;  // the value at the first start unless set
    Value to;
    bool relative = false;  // `to` is added to the start
    float duration = 1;     // seconds
    float delay = 0;        // seconds
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    ELoop loop = ELoop::Restart;
    bool autoPlay = false;
    bool realTime = false;

    Tween _tween;
};

}  // namespace engine
