#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/event.h"
#include "engine/render/painter.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/window.h"

namespace platform {

// Plays a game in a window, in real time. Without the focus the game is in the background and the host sleeps.
class DesktopHost {
public:
    // Opens the window, then readies the painter while `alongside` runs on another thread, which may read the assets
    // but must leave the window and the drawing alone. Throws an engine::GraphicsError, or what `alongside` threw.
    DesktopHost(engine::Vec2 screenSize, engine::EQuality quality, const std::function<void()>& alongside = {});

    static engine::DateTime SystemClock();

    // Until the window is closed or the game asks to quit. Until a frame is due, `runIdle` may have the time.
    void Run(const std::function<void()>& runFrame,
             const std::function<void(std::chrono::steady_clock::time_point until)>& runIdle = {});

    engine::Event<glm::ivec2> PictureShown;  // with its size in pixels

private:
    using Clock = std::chrono::steady_clock;

    // Work that waits on a thread of its own until it is let go, and never runs if it is not. The thread starts, and
    // allocates, before the window does, and so gets a heap of its own: sharing one with the driver's compiler on the
    // main thread made building the game take twice as long.
    class Alongside {
    public:
        explicit Alongside(const std::function<void()>& work);
        ~Alongside();
        void Start();
        void Finish();  // waits for the work, and throws what it threw

    private:
        std::promise<bool> _go;
        std::future<void> _done;
        bool _started = false;
    };

    void Play(const std::function<void()>& runFrame,
              const std::function<void(std::chrono::steady_clock::time_point until)>& runIdle);
    void RestInBackground();
    void Draw();
    double TakeElapsedSeconds();

    Alongside _alongside;  // before the window
    Window _window;
    std::optional<engine::Painter> _painter;
    FramePacer _pacer;
    Clock::time_point _lastReading;
};

}  // namespace platform
