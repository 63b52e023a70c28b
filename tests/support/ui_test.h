#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/scene/assets.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace support {

// A canvas to build on, and a finger. At the default screen size a canvas unit is a pixel.
class UiTest : public EngineTest {
protected:
    void Show(std::string_view children) {
        canvas = Build(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
        RunFrames(engine::kPressSettleFrames);  // until it takes touches
    }

    engine::SceneObject& Named(std::string_view name) { return *engine::Ref(canvas->FindChild(name)); }
    template <class T>
    T& The(std::string_view name) {
        return Named(name).Get<T>();
    }

    // Left, bottom, right and top on the screen, in whole pixels.
    std::vector<int> Edges(std::string_view name) {
        const engine::Rect rect = The<engine::RectTransform>(name).ScreenRect();
        const glm::ivec2 min = glm::round(rect.min), max = glm::round(rect.max);
        return {min.x, min.y, max.x, max.y};
    }

    static void Down(engine::Vec2 point) {
        engine::Input::FeedPointerDown(point);
        RunFrames(1);
    }
    static void Up(engine::Vec2 point) {
        engine::Input::FeedPointerUp(point);
        RunFrames(1);
    }
    static void Tap(engine::Vec2 point) {
        Down(point);
        Up(point);
    }
    // The finger stays down.
    static void Slide(engine::Vec2 to, int frames = 10) {
        const engine::Vec2 from = engine::Input::PointerPosition();
        for (int i = 1; i <= frames; ++i) {
            engine::Input::FeedPointerMove(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            RunFrames(1);
        }
    }
    static void Swipe(engine::Vec2 from, engine::Vec2 to, int frames = 10) {
        Down(from);
        Slide(to, frames);
        Up(to);
    }

    engine::Ref<engine::SceneObject> canvas;
};

}  // namespace support
