#include "engine/app/App.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/app/EngineSetup.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLimiter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/geometry/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TouchControls.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

namespace ng {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

constexpr long kDefaultScreenshotFrames = 10;
constexpr const char* kRendererAsset = "render/Renderer.json";

// The frame just drawn, before the window shows it; the exit status.
int WriteScreenshot(Renderer& renderer, const std::string& path) {
    Image image;
    std::string error;
    if (renderer.CaptureFrame(image) && WritePng(path, image, error)) return 0;
    Log::Error("The screenshot could not be written: " + (error.empty() ? "nothing drawn" : error));
    return 1;
}

}  // namespace

const char* AppUsage() {
    return "usage: nightgrill [flags]\n"
           "  --headless         no window and no sound\n"
           "  --scene NAME       start in content/scenes/NAME.json (default: the first of the scene list)\n"
           "  --frames N         quit after N frames\n"
           "  --screenshot FILE  draw offscreen and write the last frame as a PNG (after 10 frames\n"
           "                     unless --frames says otherwise)\n"
           "  --seed N           seed the random numbers\n"
           "  --autoplay         let the bot play\n"
           "  --verbose          echo the debug lines of the log too\n"
           "  --help             print this and exit\n";
}

bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            out.headless = true;
        } else if (flag == "--autoplay") {
            out.autoplay = true;
        } else if (flag == "--verbose") {
            out.verbose = true;
        } else if (flag == "--help") {
            out.help = true;
        } else if (flag == "--scene") {
            if (!value(out.scene)) return false;
        } else if (flag == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (flag == "--frames") {
            if (!value(v)) return false;
            if (!ParseNumber(v, out.frames) || out.frames < 1) {
                error = "--frames needs a whole number of at least 1, not '" + v + "'";
                return false;
            }
        } else if (flag == "--seed") {
            std::uint32_t seed = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            out.seed = seed;
        } else {
            error = "unknown flag '" + flag + "'";
            return false;
        }
    }
    if (out.headless && !out.screenshot.empty()) {
        error = "--screenshot draws, so it cannot go with --headless";
        return false;
    }
    return true;
}

int RunApp(const AppOptions& options, const std::function<void(TypeRegistry&)>& registerTypes) {
    const bool screenshot = !options.screenshot.empty();
    // A screenshot needs no display: SDL's offscreen driver, unless the caller chose a driver.
    if (screenshot && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (options.seed) Random::Seed(*options.seed);
    Log::SetVerbose(options.verbose);

    // The window outlives the engine: the renderer's GPU objects go before the context.
    std::unique_ptr<Window> window;
    if (!options.headless) {
        Window::Options w;
        w.width = options.width;
        w.height = options.height;
        w.hidden = screenshot;
        w.vSync = !screenshot;
        std::string error;
        window = Window::Open(w, error);
        if (!window) {
            Log::Error(error);
            return 1;
        }
        Screen::Attach(window.get());
    }

    int status = 0;
    {
        TypeRegistry registry;
        registerTypes(registry);
        Engine engine(registry);
        EngineSetup setup;
        setup.window = window.get();
        setup.audio = options.headless ? AudioBackendKind::None : AudioBackendKind::OpenAL;
        setup.touchControls = window && window->hasTouchScreen();
        Renderer* renderer = &AddEngineModules(engine, setup);
        // The features the game lists (its effects); a build without the file draws without them.
        std::filesystem::path rendererAsset;
        std::string missing;
        if (Resources::Locate(kRendererAsset, rendererAsset, missing))
            renderer->LoadRendererAsset(kRendererAsset);
        if (options.autoplay) Log::Info("--autoplay: no bot plays yet; the game runs as usual.");

        InstallContentLoader(engine);
        std::string scene = options.scene;
        if (scene.empty()) {
            std::vector<std::string> errors;
            auto list = ReadSceneList(errors);
            for (const std::string& e : errors) Log::Error(e);
            if (!list.empty()) scene = list.front();
        }
        if (scene.empty() || !engine.LoadSceneNow(scene)) {
            Log::Error("The scene '" + scene + "' could not be loaded.");
            status = 1;
        }

        const long frames = options.frames > 0 ? options.frames : screenshot ? kDefaultScreenshotFrames : -1;
        FrameLimiter limiter;
        bool vSync = engine.vSync;
        bool captured = false;
        for (long frame = 0; status == 0 && !engine.quitRequested(); ++frame) {
            if (window && window->closeRequested()) break;
            if (window && engine.vSync != vSync) window->SetVSync(vSync = engine.vSync);
            // Screenshots run as fast as they can; everything else honours the target rate.
            engine.RunFrame(limiter.Wait(screenshot ? -1 : engine.targetFrameRate));
            const bool last = frames > 0 && frame + 1 >= frames;
            if (last && screenshot) {
                status = WriteScreenshot(*renderer, options.screenshot);
                captured = true;
            }
            if (window) window->SwapBuffers();
            if (frame == 0) Log::Info("First frame drawn.");  // start-up is timed to this line
            if (last) break;
        }
        if (status == 0 && screenshot && !captured) {
            Log::Error("The screenshot was not taken: the game ended before frame " + std::to_string(frames) +
                       ".");
            status = 1;
        }
    }
    Screen::Attach(nullptr);
    return status;
}

}  // namespace ng
