#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

// Where the logical screen lies in a window: as large as fits, in the middle.
struct Letterbox {
    Letterbox(engine::Vec2 screenSize, glm::ivec2 windowSize);

    // From the window's top-left corner to logical pixels from the screen's bottom-left one.
    engine::Vec2 ToScreen(engine::Vec2 windowPoint) const;
    // No bars: the picture is the window.
    bool FillsWindow() const { return size == window; }

    engine::Vec2 screen;
    glm::ivec2 window;
    glm::ivec2 size;
    glm::ivec2 corner;
};

// The game's window and its OpenGL ES 3.0 context. It feeds the engine's input: the mouse or a touch is the finger.
class Window {
public:
    // Throws an engine::GraphicsError.
    explicit Window(engine::Vec2 screenSize);

    // Takes all that has happened; with `wait`, sleeps a while first when nothing has.
    void TakeEvents(bool wait);
    // Closed by the player, or by a signal to end.
    bool IsClosed() const { return _closed; }
    bool IsInForeground() const { return _inForeground; }
    // Whether it was uncovered or resized since the last Show.
    bool IsDamaged() const { return _damaged; }

    // In real pixels, which on a dense display outnumber the window's points.
    Letterbox Picture() const;
    void Show();

    // A message box above the window, until the player closes it.
    void Tell(const std::string& title, const std::string& text) const;

private:
    struct Video {
        Video();
        ~Video();
    };

    void Take(const SDL_Event& event);
    void TakeWindowChange(int change);
    void Press(engine::Vec2 point);
    void Release();
    engine::Vec2 ToScreen(int x, int y) const;

    engine::Vec2 _screenSize;
    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<engine::Vec2> _finger;  // while it is down
    bool _closed = false;
    bool _inForeground = true;
    bool _damaged = true;
};

}  // namespace platform
