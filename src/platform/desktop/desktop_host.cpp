#include "platform/desktop/desktop_host.h"

#include <fmt/format.h>

#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace platform {
namespace {

using engine::Application;
using engine::Time;
using Seconds = std::chrono::duration<double>;

constexpr int64_t kWallClockDriftMilliseconds = 2000;
// What a piece of idle work may take beyond the time it was given: it is finished once started, and few take more
// than a third of this.
constexpr std::chrono::milliseconds kIdleOverrun{1};

void* volatile heapClaim = nullptr;  // read by nobody, so that the allocation that claims a heap is not left out

// The engine's wall clock runs with its frames. It misses a suspended machine and a clock that was set.
void FollowSystemClock() {
    const engine::DateTime now = DesktopHost::SystemClock();
    if (std::abs(now.UnixMilliseconds() - Time::WallClock().UnixMilliseconds()) > kWallClockDriftMilliseconds)
        Time::SetWallClock(now);
}

int FramesPerPicture() {
    const int frames = Time::kFramesPerSecond / std::max(Application::TargetFrameRate(), 1);
    return std::clamp(frames, 1, FramePacer::kMostFramesAtOnce);
}

}  // namespace

DesktopHost::Alongside::Alongside(const std::function<void()>& work) {
    if (!work) return;
    std::promise<void> running;
    std::future<void> isRunning = running.get_future();
    _done = std::async(std::launch::async, [work, running = std::move(running), go = _go.get_future()]() mutable {
        heapClaim = std::malloc(1);
        std::free(heapClaim);
        running.set_value();
        if (go.get()) work();
    });
    isRunning.wait();
}

DesktopHost::Alongside::~Alongside() {
    if (_done.valid() && !_started) _go.set_value(false);
}

void DesktopHost::Alongside::Start() {
    if (!_done.valid()) return;
    _go.set_value(true);
    _started = true;
}

void DesktopHost::Alongside::Finish() {
    if (_done.valid()) _done.get();
}

DesktopHost::DesktopHost(engine::Vec2 screenSize, engine::EQuality quality, const std::function<void()>& alongside)
    : _alongside(alongside), _window(screenSize) {
    _alongside.Start();
    _painter.emplace(quality);  // should it fail, the work is waited for all the same
    try {
        _alongside.Finish();
    } catch (const std::exception& failure) {
        // A player who started the game from a menu sees no standard error.
        // Without a window manager the title is not shown, so the text says it again.
        const std::string title = fmt::format("{} cannot start", Application::ProductName());
        _window.Tell(title, fmt::format("{}.\n\n{}", title, failure.what()));
        throw;
    }
}

engine::DateTime DesktopHost::SystemClock() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return engine::DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void DesktopHost::Run(const std::function<void()>& runFrame,
                      const std::function<void(Clock::time_point until)>& runIdle) {
    // The first frame is due at once, so that the first picture does not wait a frame's time for it.
    _lastReading = Clock::now() - std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / Time::kFramesPerSecond));
    while (!Application::IsQuitRequested()) {
        _window.TakeEvents(false);
        if (_window.IsClosed()) return;
        _window.IsInForeground() ? Play(runFrame, runIdle) : RestInBackground();
    }
}

void DesktopHost::Play(const std::function<void()>& runFrame,
                       const std::function<void(Clock::time_point until)>& runIdle) {
    const FramePacer::Due due = _pacer.Advance(TakeElapsedSeconds());
    Time::SkipRealTime(due.lostSeconds);
    for (int i = 0; i < due.frames && !Application::IsQuitRequested(); ++i) runFrame();
    FollowSystemClock();
    if (due.frames > 0) Draw();
    // Vertical sync may be refused, so the wait for the next frame is our own.
    const Clock::time_point next =
        _lastReading + std::chrono::duration_cast<Clock::duration>(Seconds(_pacer.SecondsUntil(FramesPerPicture())));
    if (runIdle) runIdle(next - kIdleOverrun);
    std::this_thread::sleep_until(next);
}

void DesktopHost::RestInBackground() {
    Application::SetInBackground(true);
    while (!_window.IsInForeground() && !_window.IsClosed()) {
        if (_window.IsDamaged()) Draw();
        _window.TakeEvents(true);
    }
    Time::SkipRealTime(TakeElapsedSeconds());
    FollowSystemClock();
    if (!_window.IsClosed()) Application::SetInBackground(false);
}

void DesktopHost::Draw() {
    const Letterbox picture = _window.Picture();
    _painter->DrawScene(picture.size, picture.FillsWindow());
    _painter->Present(picture.corner, picture.window);
    _window.Show();
    PictureShown.Raise(picture.size);
}

double DesktopHost::TakeElapsedSeconds() {
    const Clock::time_point before = std::exchange(_lastReading, Clock::now());
    return Seconds(_lastReading - before).count();
}

}  // namespace platform
