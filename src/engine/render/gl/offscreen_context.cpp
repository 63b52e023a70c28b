/*
 * Makes an OpenGL ES 3.0 context current on the constructing thread without a window or surface,
 * for as long as the object lives. Failure throws GraphicsError.
 */
#include "engine/render/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/render/painter.h"

namespace engine {

OffscreenContext::OffscreenContext()
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    if (!_display || !eglInitialize(_display, nullptr, nullptr))
        throw GraphicsError("this machine's graphics driver cannot draw without a display");
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    if (!_context || !eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        // A destructor does not run when its constructor throws, so the display is closed here.
        eglTerminate(_display);
        throw GraphicsError("OpenGL ES 3.0 is not available");
    }
}

OffscreenContext::~OffscreenContext() {
    // Released first, since a context that is still current would only be marked for deletion.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
    eglTerminate(_display);
}

}  // namespace engine
