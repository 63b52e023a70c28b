/*
 * Holds the state of the running program and of its logical screen in file-scope variables that
 * the static methods read and write. The host pushes changes in through Reset, SetInBackground and
 * the screen setters; the rest of the program reads them or subscribes to the events. Quit only
 * sets a flag for the host to poll and raises no event itself.
 */
#include "engine/core/application.h"

#include <utility>

#include "engine/core/time.h"

namespace engine {
namespace {

struct ApplicationState {
    bool developerMode = false;
    bool inBackground = false;
    bool quitRequested = false;
    int targetFrameRate = Time::kFramesPerSecond;
    Event<bool> focus;
    Event<bool> pause;
    Event<> quit;
} state;

Vec2 screenSize{1080, 1920};
Rect safeArea{{0, 0}, screenSize};

}  // namespace

int Screen::Width() {
    return static_cast<int>(screenSize.x);
}

int Screen::Height() {
    return static_cast<int>(screenSize.y);
}

Vec2 Screen::Size() {
    return screenSize;
}

Rect Screen::SafeArea() {
    return safeArea;
}

void Screen::SetSize(int width, int height) {
    screenSize = Vec2(width, height);
    safeArea = {{0, 0}, screenSize};
}

void Screen::SetSafeArea(Rect area) {
    safeArea = area;
}

std::string_view Application::ProductName() {
    return UPRIGHT_PRODUCT;
}

std::string_view Application::VersionText() {
    return UPRIGHT_VERSION;
}

bool Application::IsDeveloperMode() {
    return state.developerMode;
}

int Application::TargetFrameRate() {
    return state.targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    state.targetFrameRate = framesPerSecond;
}

Event<bool>& Application::OnFocus() {
    return state.focus;
}

Event<bool>& Application::OnPause() {
    return state.pause;
}

Event<>& Application::OnQuit() {
    return state.quit;
}

void Application::Quit() {
    state.quitRequested = true;
}

bool Application::IsQuitRequested() {
    return state.quitRequested;
}

void Application::Reset(bool developerMode) {
    // Replacing the whole state also drops the event handlers, a pending quit and a changed frame
    // rate; the screen size and safe area stay.
    state = {.developerMode = developerMode};
}

void Application::SetInBackground(bool inBackground) {
    // The new value is stored before the handlers run, and an unchanged one raises nothing.
    if (std::exchange(state.inBackground, inBackground) == inBackground) return;
    state.focus.RaiseGuarded(!inBackground);
    state.pause.RaiseGuarded(inBackground);
}

}  // namespace engine
