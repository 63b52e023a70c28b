/*
 * Opens an OpenGL ES window, fits the logical screen into it and turns SDL's events into engine
 * input. TakeEvents drains the queue through Take, which hands keys and text to Input and keeps
 * the closed, foreground and damaged flags for the caller. Pointer positions go through a
 * Letterbox measured in window points, while Picture gives one measured in pixels. The stored
 * finger links press, move and release, so a move or release that no press inside the picture came
 * before feeds nothing.
 */
#include "platform/desktop/window.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/render/painter.h"

namespace platform {
namespace {

using engine::GraphicsError;
using engine::Input;
using engine::Vec2;

constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestSide = 160;
constexpr int kNapMilliseconds = 250;  // a signal that slips in just before the nap waits no longer than this

// A 1080x1920 screen on a desktop with 1920x1000 usable has room for 1080x900, as neither side may
// exceed the screen's own; the letterbox then scales by 0.46875 and the window opens at 506x900,
// without bars.
glm::ivec2 SizeOnDesktop(Vec2 screenSize) {
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = glm::min(Vec2(desktop.w, desktop.h) * kShareOfDesktop, screenSize);
    return Letterbox(screenSize, room).size;
}

SDL_Window* OpenWindow(Vec2 screenSize) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the painter brings its own
    const glm::ivec2 size = SizeOnDesktop(screenSize);
    return SDL_CreateWindow(std::string(engine::Application::ProductName()).c_str(), SDL_WINDOWPOS_CENTERED,
                            SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void SetIcon(SDL_Window* window) {
    const auto icon = engine::LoadTexture("icon");
    // The surface borrows the texture's pixels instead of copying them, so `icon` has to outlive
    // it. SDL_SetWindowIcon makes a copy of its own, which is why the surface can be freed right
    // after.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon->Pixels().data()), icon->Width(), icon->Height(),
                                           32, icon->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

std::string KeyName(SDL_Keycode key) {
    // The back key shares a name with Escape, the key that SystemSheet listens for.
    if (key == SDLK_AC_BACK) return "escape";
    if (key == SDLK_KP_ENTER) return "return";
    std::string name = SDL_GetKeyName(key);
    // tolower is undefined for negative values, which the bytes of a non-ASCII key name can be
    // where char is signed.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

// Held down, only backspace goes on pressing.
void TakeKey(const SDL_KeyboardEvent& event) {
    if (event.repeat && event.keysym.sym != SDLK_BACKSPACE) return;
    Input::FeedKey(KeyName(event.keysym.sym), event.state == SDL_PRESSED);
}

// An input method or an on-screen keyboard is wanted only while there is somewhere to type.
void FollowTextFocus() {
    // SDL is called only when its state and the focus differ, not on each round of events.
    if (Input::IsTextFocused() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    Input::IsTextFocused() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

// The smaller ratio wins, so that both sides fit: 1080x1920 in a 1000x960 window scales by 0.5 to
// 540x960, with its corner at (230, 0). The minimum of 1 keeps ToScreen from dividing by zero when
// the window has no area.
Letterbox::Letterbox(Vec2 screenSize, glm::ivec2 windowSize) : screen(screenSize), window(windowSize) {
    const Vec2 scale = Vec2(windowSize) / screen;
    size = glm::max(glm::ivec2(glm::round(screen * std::min(scale.x, scale.y))), 1);
    corner = (windowSize - size) / 2;
}

// Window y grows downward and screen y upward, hence the 1 - share.y. In the 1000x960 window
// above, the point (500, 240) has the share (0.5, 0.25) and becomes (540, 1440). A point on the
// bars lands outside the screen, which is how Press tells it apart.
Vec2 Letterbox::ToScreen(Vec2 windowPoint) const {
    const Vec2 share = (windowPoint - Vec2(corner)) / Vec2(size);
    return Vec2(share.x, 1 - share.y) * screen;
}

Window::Video::Video() {
#ifdef __GLIBC__
    // Before the driver starts its threads: each thread that allocates, the driver's and those that make pictures
    // ready, would otherwise get a heap of its own and keep what it once held, about 10 MiB in all.
    mallopt(M_ARENA_MAX, 2);
#endif
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    // Touches arrive as mouse events too, so Take needs no cases for fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw GraphicsError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order in which the class declares them: `_video` has to come up before
// OpenWindow runs, and goes down last, after the context and the window. A window that failed to
// open leaves the context null as well, so the one check covers both.
Window::Window(Vec2 screenSize)
    : _screenSize(screenSize),
      _window(OpenWindow(screenSize), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context) throw GraphicsError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);
    engine::Guarded([&] { SetIcon(_window.get()); });
}

void Window::TakeEvents(bool wait) {
    FollowTextFocus();
    // Given no event to fill, SDL leaves the one that ended the wait in the queue, and the loop
    // below takes it.
    if (wait) SDL_WaitEventTimeout(nullptr, kNapMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void Window::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_WINDOWEVENT: TakeWindowChange(event.window.event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: TakeKey(event.key); break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Release();
            break;
        case SDL_MOUSEMOTION:
            // Mere hovering is not fed, as there is no finger then. A drag that began in the
            // picture goes on being fed outside it, with points beyond the screen's edges.
            if (_finger) Input::FeedPointerMove(_finger.emplace(ToScreen(event.motion.x, event.motion.y)));
            break;
        default: break;
    }
}

void Window::TakeWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: _inForeground = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _inForeground = false;
            // The button may come up while another window has the focus; without this the finger
            // could stay down.
            Release();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: _damaged = true; break;
        default: break;
    }
}

// The bars beside the picture are not part of the screen. A click also wakes the game where no window manager
// hands out the focus.
void Window::Press(Vec2 point) {
    _inForeground = true;
    if (engine::Rect{{0, 0}, _screenSize}.Contains(point)) Input::FeedPointerDown(_finger.emplace(point));
}

void Window::Release() {
    // The finger is emptied before the release is fed, so a button that comes up after the focus
    // was lost does not release twice.
    if (const auto finger = std::exchange(_finger, std::nullopt)) Input::FeedPointerUp(*finger);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // Mouse events count in window points, not pixels, so the window's size is asked for in points
    // too. The half aims at the middle of the point: x = 0 is taken as 0.5.
    return Letterbox(_screenSize, points).ToScreen(Vec2(x, y) + 0.5f);
}

Letterbox Window::Picture() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    return {_screenSize, pixels};
}

void Window::Show() {
    SDL_GL_SwapWindow(_window.get());
    _damaged = false;
}

void Window::Tell(const std::string& title, const std::string& text) const {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), _window.get()) != 0)
        engine::Log::Warning("[Window] The message box cannot be shown: {}", SDL_GetError());
}

}  // namespace platform
