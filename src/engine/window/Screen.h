#pragma once
// The screen the game draws to: its size in pixels, the full-screen flag and the display modes.
// The app connects it to the window; without one (headless runs, tests) it is a fixed
// 1280 x 720 screen whose mode list a test can set.
#include <vector>

#include "engine/window/Window.h"

namespace ng {

class Screen {
  public:
    static int width();
    static int height();

    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);
    static std::vector<DisplayMode> resolutions();
    static DisplayMode currentResolution();
    // Keeps the window's full-screen setting as given.
    static void SetResolution(int width, int height, bool fullScreen);

    // Relative mouse mode while playing; the cursor is shown and free when a menu is open.
    static void SetCursorLocked(bool locked);
    static bool cursorLocked();

    // The app layer's wiring; null returns to the fixed headless screen.
    static void Attach(Window* window);
    // Headless screens: what `resolutions()` reports and the size they pretend to have.
    static void SetHeadless(int width, int height, std::vector<DisplayMode> modes);
};

}  // namespace ng
