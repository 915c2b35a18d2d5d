/*
 * Opens an SDL window with an OpenGL context and wraps its size, full-screen, sync and event
 * calls. Open goes in a fixed order: SDL subsystems, context attributes, window, context, swap
 * interval. A failure up to the context returns null, and the destructor undoes what was built.
 * Later calls work through the handles in native_, and events leave one at a time through
 * NextEvent.
 */
#include "engine/window/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace ng {

// Holding the SDL types here keeps SDL's headers out of Window.h. The event is stored because
// NextEvent hands out a pointer to it.
struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Event event{};
};

namespace {

// Game controllers are the input backend's (SdlInput), started once the first frame is shown.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// SDL reads these attributes when it makes the window and context, so they are set before
// SDL_CreateWindow. With gles true the request is ES 3.0, otherwise core 3.3. Depth 24 and stencil
// 8 are minimum bit counts.
void RequestContext(bool gles) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// The GL stack (SDL loads the GL and EGL libraries, Mesa its driver) keeps allocations in its own
// globals and is unloaded when the context goes. The leak checker then sees memory that no loaded
// module points to any more, from a module it can no longer name, so no suppression can match.
// Sanitizer builds keep those libraries loaded.
void PinGraphicsDrivers() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            static const char* const kGraphics[] = {"_dri.so",  "libEGL",        "libGLX",    "libGL.so",
                                                    "libglapi", "libGLdispatch", "libgallium"};
            if (!info->dlpi_name || !*info->dlpi_name) return 0;
            for (const char* name : kGraphics)
                if (std::strstr(info->dlpi_name, name)) {
                    // RTLD_NOLOAD only finds a library that is already loaded, and RTLD_NODELETE
                    // then keeps it mapped after its last close.
                    dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        error = std::string("SDL could not start: ") + SDL_GetError();
        return nullptr;
    }
    // From here on an early return destroys self, which closes whatever was made and balances the
    // subsystem start. A failed start returns before this point, so it is not balanced by a stop.
    std::unique_ptr<Window> self(new Window());
    self->native_ = std::make_unique<Native>();
    self->gles_ = options.gles;
    RequestContext(options.gles);

    // No high-density drawable: window, pointer and interface coordinates stay the same pixels.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN;
    self->native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!self->native_->window) {
        error = std::string("the window could not be opened: ") + SDL_GetError();
        return nullptr;
    }
    self->native_->context = SDL_GL_CreateContext(self->native_->window);
    if (!self->native_->context) {
        error = std::string(options.gles ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") +
                SDL_GetError();
        return nullptr;
    }
    // The driver libraries are loaded by the time a context exists; pinning earlier could miss
    // them.
    PinGraphicsDrivers();
    self->fullScreen_ = options.fullScreen;
    // The swap interval belongs to the current context, so this has to follow
    // SDL_GL_CreateContext.
    self->SetVSync(options.vSync);
    return self;
}

Window::~Window() {
    if (native_) {
        // The context goes before the window it was made for. Either can be null when Open gave up
        // halfway.
        if (native_->context) SDL_GL_DeleteContext(native_->context);
        if (native_->window) SDL_DestroyWindow(native_->window);
    }
    SDL_QuitSubSystem(kSubsystems);
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(native_->window, &s.x, &s.y);
    return s;
}

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(native_->window, &s.x, &s.y);
    return s;
}

bool Window::hasTouchScreen() const {
    return SDL_GetNumTouchDevices() > 0;
}

void Window::SetFullScreen(bool fullScreen) {
    // The flag changes only when SDL accepts the switch, so a refused one leaves fullScreen() as
    // it was.
    if (SDL_SetWindowFullscreen(native_->window, fullScreen ? SDL_WINDOW_FULLSCREEN : 0) == 0)
        fullScreen_ = fullScreen;
}

std::vector<DisplayMode> Window::SupportedResolutions() const {
    std::vector<DisplayMode> modes;
    // A negative index means SDL could not tell, and display 0 is used instead. A negative mode
    // count simply leaves the list empty.
    int display = std::max(0, SDL_GetWindowDisplayIndex(native_->window));
    int count = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0 || m.w <= 0 || m.h <= 0) continue;
        DisplayMode mode{m.w, m.h, m.refresh_rate};
        // SDL can list one size and rate in several pixel formats, which DisplayMode does not
        // hold: 1920x1080 at 60 Hz listed twice becomes one entry.
        if (std::find(modes.begin(), modes.end(), mode) == modes.end()) modes.push_back(mode);
    }
    // SDL already lists largest first; keep that order stable for the resolution bar.
    std::stable_sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        if (a.width != b.width) return a.width > b.width;
        if (a.height != b.height) return a.height > b.height;
        return a.refreshRate > b.refreshRate;
    });
    return modes;
}

DisplayMode Window::CurrentResolution() const {
    SDL_DisplayMode m{};
    if (fullScreen_ && SDL_GetWindowDisplayMode(native_->window, &m) == 0) return {m.w, m.h, m.refresh_rate};
    glm::ivec2 s = size();
    int display = std::max(0, SDL_GetWindowDisplayIndex(native_->window));
    int rate = SDL_GetDesktopDisplayMode(display, &m) == 0 ? m.refresh_rate : 0;
    return {s.x, s.y, rate};
}

void Window::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    if (fullScreen) {
        SDL_DisplayMode wanted{};
        wanted.w = width;
        wanted.h = height;
        SDL_DisplayMode closest{};
        int display = std::max(0, SDL_GetWindowDisplayIndex(native_->window));
        // The mode is stored on the window before SetFullScreen switches to it. When no mode is
        // close enough, the earlier one stays.
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest))
            SDL_SetWindowDisplayMode(native_->window, &closest);
    } else {
        SDL_SetWindowSize(native_->window, width, height);
    }
    SetFullScreen(fullScreen);
    if (!fullScreen) SDL_SetWindowSize(native_->window, width, height);
}

void Window::SetVSync(bool on) {
    // Adaptive sync first where the driver has it, plain sync otherwise.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) {
        vSync_ = true;
        return;
    }
    SDL_GL_SetSwapInterval(on ? 1 : 0);
    vSync_ = on;
}

void Window::SetRelativeMouse(bool on) {
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

// The pointer refers to the single stored event, so the next call overwrites it and the receiver
// must finish with it first. A close request is never cleared here.
const SDL_Event* Window::NextEvent() {
    SDL_Event& e = native_->event;
    if (!SDL_PollEvent(&e)) return nullptr;
    if (e.type == SDL_QUIT) closeRequested_ = true;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
    return &e;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(native_->window);
}

}  // namespace ng
