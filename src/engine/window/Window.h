#pragma once
// The game window and its OpenGL context. Desktop builds ask for a 3.3 core context, the phone
// path (and its test) for OpenGL ES 3.0; the shaders are written for both. A window can be made
// hidden, which with SDL's offscreen video driver gives a context with no display at all.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

union SDL_Event;

namespace ng {

struct DisplayMode {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // Hz; 0 when the display does not say
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

class Window {
  public:
    struct Options {
        std::string title = "Night Grill";
        int width = 1280;
        int height = 720;
        bool fullScreen = false;
        bool vSync = true;
        bool gles = false;    // an OpenGL ES 3.0 context instead of desktop 3.3 core
        bool hidden = false;  // screenshots and tests: nothing is shown
    };

    // Null (with the reason in `error`) when SDL, the window or the context cannot be had.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isGles() const { return gles_; }
    // The size in pixels of what is drawn; the same as the window size (no high-density drawable).
    glm::ivec2 drawableSize() const;
    glm::ivec2 size() const;

    bool fullScreen() const { return fullScreen_; }
    // Whether the system reports a touch screen (known once the window is open).
    bool hasTouchScreen() const;
    void SetFullScreen(bool fullScreen);
    // Display modes of the window's display, largest first, without repeats.
    std::vector<DisplayMode> SupportedResolutions() const;
    // The full-screen mode when full screen, otherwise the window size at the desktop's rate.
    DisplayMode CurrentResolution() const;
    // Resizes the window, or switches the full-screen mode, keeping the full-screen setting.
    void SetResolution(int width, int height, bool fullScreen);

    bool vSync() const { return vSync_; }
    void SetVSync(bool on);

    void SetRelativeMouse(bool on);

    // Reads every pending SDL event; window events are handled here, every event is then handed
    // to `forward` (the input backend). Returns false once the user asked to close the window.
    template <class Forward>
    bool PumpEvents(Forward&& forward) {
        const SDL_Event* event = nullptr;
        while ((event = NextEvent()) != nullptr) forward(*event);
        return !closeRequested_;
    }
    bool closeRequested() const { return closeRequested_; }

    void SwapBuffers();

  private:
    Window() = default;
    const SDL_Event* NextEvent();

    struct Native;
    std::unique_ptr<Native> native_;
    bool gles_ = false;
    bool fullScreen_ = false;
    bool vSync_ = true;
    bool closeRequested_ = false;
};

}  // namespace ng
