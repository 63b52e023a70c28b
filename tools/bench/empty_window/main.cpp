// The least that a program with an OpenGL ES 3.0 window can be: the yardstick of start-up time and memory.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

int main(int argc, char** argv) {
    int width = 0, height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fputs("usage: empty_window WxH\n", stderr);
        return 2;
    }
    // SDL picks its video driver inside SDL_Init, so the hint has to come first. With
    // WAYLAND_DISPLAY set, Wayland is tried and then X11; otherwise only X11.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* const window =
        SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    // Start-up and memory measurements wait for this prefix on standard error, so it must come
    // after the swap and keep its wording.
    std::fprintf(stderr, "First picture: %dx%d\n", width, height);
    // Blocks without using the processor, so the memory can be read at leisure. SDL turns the
    // SIGTERM from ~Program into SDL_QUIT.
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
