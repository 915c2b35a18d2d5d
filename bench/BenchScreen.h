#pragma once
// The drawing benchmarks' screen: a hidden window without vertical sync, so frames run as fast as
// the GL renderer draws them, attached as the game's screen while it lives. Declared before the
// engine that draws on it, so the engine's GPU objects go before the context.
#include <memory>
#include <string>

#include "engine/window/Screen.h"
#include "engine/window/Window.h"

struct BenchScreen {
    // `open` false: no window, the headless screen (the none renderer's benchmarks).
    explicit BenchScreen(bool open) {
        if (!open) return;
        ng::Window::Options options;
        options.hidden = true;
        options.vSync = false;
        std::string error;
        window = ng::Window::Open(options, error);
        if (window) ng::Screen::Attach(window.get());
    }
    ~BenchScreen() {
        if (window) ng::Screen::Attach(nullptr);
    }
    BenchScreen(const BenchScreen&) = delete;
    BenchScreen& operator=(const BenchScreen&) = delete;

    std::unique_ptr<ng::Window> window;
};
