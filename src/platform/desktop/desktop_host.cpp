#include "platform/desktop/desktop_host.h"

#include <future>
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

DesktopHost::DesktopHost(engine::Vec2 screenSize, engine::EQuality quality, const std::function<void()>& alongside)
    : _window(screenSize) {
    std::future<void> other;
    if (alongside) other = std::async(std::launch::async, alongside);
    _painter.emplace(quality);
    if (other.valid()) other.get();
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
    _painter->Present(picture.corner);
    _window.Show();
    PictureShown.Raise(picture.size);
}

double DesktopHost::TakeElapsedSeconds() {
    const Clock::time_point before = std::exchange(_lastReading, Clock::now());
    return Seconds(_lastReading - before).count();
}

}  // namespace platform
