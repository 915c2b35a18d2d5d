/*
 * Forwards each screen query and change to the attached window, or to stored stand-alone values
 * when there is none. Both sets of values live in one shared state object, and the window's own
 * size and mode are not copied into it. The cursor lock is the exception: it is remembered here in
 * either case.
 */
#include "engine/window/Screen.h"

namespace ng {
namespace {

struct ScreenState {
    Window* window = nullptr;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool cursorLocked = false;
    std::vector<DisplayMode> modes{{1920, 1080, 60}, {1280, 720, 60}};
};

// Built on first use, so other static objects may call Screen during start-up.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() {
    ScreenState& s = State();
    return s.window ? s.window->drawableSize().x : s.width;
}

int Screen::height() {
    ScreenState& s = State();
    return s.window ? s.window->drawableSize().y : s.height;
}

bool Screen::fullScreen() {
    ScreenState& s = State();
    return s.window ? s.window->fullScreen() : s.fullScreen;
}

void Screen::SetFullScreen(bool fullScreen) {
    ScreenState& s = State();
    if (s.window)
        s.window->SetFullScreen(fullScreen);
    else
        s.fullScreen = fullScreen;
}

std::vector<DisplayMode> Screen::resolutions() {
    ScreenState& s = State();
    return s.window ? s.window->SupportedResolutions() : s.modes;
}

DisplayMode Screen::currentResolution() {
    ScreenState& s = State();
    if (s.window) return s.window->CurrentResolution();
    return {s.width, s.height, 60};
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    ScreenState& s = State();
    if (s.window) {
        s.window->SetResolution(width, height, fullScreen);
        return;
    }
    // Headless only: a size that is not positive leaves the whole state unchanged, including the
    // full-screen flag.
    if (width <= 0 || height <= 0) return;
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
}

void Screen::SetCursorLocked(bool locked) {
    ScreenState& s = State();
    // Remembered even without a window, so that Attach can apply it later.
    s.cursorLocked = locked;
    if (s.window) s.window->SetRelativeMouse(locked);
}

bool Screen::cursorLocked() {
    return State().cursorLocked;
}

// Stores the pointer without taking ownership. Attach null before the window is destroyed, because
// the other methods use the pointer whenever it is set.
void Screen::Attach(Window* window) {
    ScreenState& s = State();
    s.window = window;
    if (window) window->SetRelativeMouse(s.cursorLocked);
}

void Screen::SetHeadless(int width, int height, std::vector<DisplayMode> modes) {
    ScreenState& s = State();
    s.width = width;
    s.height = height;
    s.modes = std::move(modes);
}

}  // namespace ng
