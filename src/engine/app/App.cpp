/*
 * Turns command-line flags into a run of the game and an exit status. ParseAppOptions fills
 * AppOptions and refuses flags that contradict each other; RunApp then settles seed and scene,
 * opens a window unless headless, builds the engine, picks where input comes from and loops over
 * frames. Input is the devices, a bot or a recording, and that choice also decides where the frame
 * time comes from. Failures after the window is open are carried in one status variable, so that
 * the teardown at the end still runs in order.
 */
#include "engine/app/App.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <variant>

#include "engine/app/EngineSetup.h"
#include "engine/app/PreferenceStore.h"
#include "engine/app/Recording.h"
#include "engine/app/RunFigures.h"
#include "engine/app/UserFolders.h"
#include "engine/content/Registry.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameLimiter.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/geometry/ImageFile.h"
#include "engine/input/Input.h"
#include "engine/input/ReplayInput.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TouchControls.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"

namespace ng {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // The end check refuses trailing text: "12x" parses as 12 but stops at the x. A value too
    // large for the type is an error, and so is a minus sign for an unsigned one, which makes
    // "--seed -1" a bad value. `out` may already be written when this returns false.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

constexpr long kDefaultScreenshotFrames = 10;
// The bot's frame time without a window: a steady 60 frames a second, run as fast as it goes.
constexpr float kHeadlessBotFrameSeconds = 1.0f / 60.0f;
constexpr const char* kRendererAsset = "render/Renderer.json";

// The frame just drawn, before the window shows it; the exit status.
int WriteScreenshot(Renderer& renderer, const std::string& path) {
    Image image;
    std::string error;
    // WritePng runs after a successful capture only, so an empty error below means that there was
    // no picture to write.
    if (renderer.CaptureFrame(image) && WritePng(path, image, error)) return 0;
    Log::Error("The screenshot could not be written: " + (error.empty() ? "nothing drawn" : error));
    return 1;
}

// The bot's picture `name` as DIR/NN-name.png, numbered in the order taken; the exit status.
int SaveGalleryPicture(Renderer& renderer, const std::string& folder, const std::string& name, int& taken) {
    std::error_code ec;
    // An existing folder is no error. Another failure is not reported here but shows when the
    // picture cannot be written into the folder.
    std::filesystem::create_directories(folder, ec);
    char number[16];
    // The count goes up before the write, so a failed picture still uses its number. The first
    // picture, if named "cup", becomes 01-cup.png.
    std::snprintf(number, sizeof number, "%02d-", ++taken);
    const std::string path = (std::filesystem::path(folder) / (number + name + ".png")).string();
    const int status = WriteScreenshot(renderer, path);
    if (status == 0) Log::Info("Gallery: " + path);
    return status;
}

// Reads the recording's header and refuses one made with other content; false after saying why.
bool OpenReplay(const std::string& path, RecordingReader& reader, RecordingHeader& header) {
    std::string error;
    if (!reader.Open(path, header, error)) {
        Log::Error(error);
        return false;
    }
    const std::string version = ContentVersion();
    // The versions must match exactly: a recording holds input and digests, not the scene itself,
    // so other content would answer the same input differently.
    if (header.contentVersion != version) {
        Log::Error("The replay " + path + " was recorded with other content (version " +
                   header.contentVersion + "; this game's content is version " + version +
                   "): it is not played.");
        return false;
    }
    return true;
}

// The two overloads let the std::visit call in RunApp store a recorded value under its own type,
// an int as an int and a float as a float.
void SetPreference(PreferenceStore& store, const std::string& key, int value) {
    store.SetInt(key, value);
}
void SetPreference(PreferenceStore& store, const std::string& key, float value) {
    store.SetFloat(key, value);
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
           "  --autoplay         let the bot play; headless it plays at full speed\n"
           "  --gallery DIR      with --autoplay: save a screenshot of each step of the run in DIR\n"
           "  --record FILE      write the player's input, frame by frame, to FILE\n"
           "  --replay FILE      play FILE back instead of reading the devices\n"
           "  --verbose          echo the debug lines of the log too\n"
           "  --help             print this and exit\n";
}

// A repeated flag with a value overwrites the earlier one. On false, `out` may be partly filled
// and should not be used. --help is only noted here; acting on it is left to the caller.
bool ParseAppOptions(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves `i` past the value it takes, so the loop does not read that value as a flag. An
        // empty argument counts as missing, while one that begins with dashes is taken as the
        // value.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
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
        } else if (flag == "--gallery") {
            if (!value(out.gallery)) return false;
        } else if (flag == "--record") {
            if (!value(out.record)) return false;
        } else if (flag == "--replay") {
            if (!value(out.replay)) return false;
        } else if (flag == "--scene") {
            if (!value(out.scene)) return false;
        } else if (flag == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (flag == "--frames") {
            if (!value(v)) return false;
            // Zero and negatives are refused because -1 in AppOptions stands for no limit.
            if (!ParseNumber(v, out.frames) || out.frames < 1) {
                error = "--frames needs a whole number of at least 1, not '" + EscapeControl(v) + "'";
                return false;
            }
        } else if (flag == "--seed") {
            std::uint32_t seed = 0;
            if (!value(v)) return false;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number, not '" + EscapeControl(v) + "'";
                return false;
            }
            out.seed = seed;
        } else {
            error = "unknown flag '" + EscapeControl(flag) + "'";
            return false;
        }
    }
    // Combinations are checked after the loop, so the order of the flags makes no difference.
    if (out.headless && !out.screenshot.empty()) {
        error = "--screenshot draws, so it cannot go with --headless";
        return false;
    }
    if (!out.gallery.empty() && (!out.autoplay || out.headless)) {
        error = "--gallery saves the bot's pictures: it needs --autoplay and cannot go with --headless";
        return false;
    }
    // `seed` is tested for being present, not for its value, so --seed 0 is refused here too.
    // --headless, --frames and --screenshot may still go with a replay.
    if (!out.replay.empty() && (out.autoplay || !out.record.empty() || out.seed || !out.scene.empty())) {
        error =
            "--replay plays the recorded run as it was: no --autoplay, --record, --seed or --scene with it";
        return false;
    }
    return true;
}

bool HasDisplay(const AppOptions& options, std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Without one SDL would fall back to its offscreen driver: a game nobody sees, at full speed.
    const bool display =
        std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    if (!display && !options.headless && options.screenshot.empty()) {
        error =
            "no display (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are all unset): run with --headless, "
            "or with --screenshot FILE to draw offscreen";
        return false;
    }
#else
    (void)options;
    (void)error;
#endif
    return true;
}

// Returns 2 when there is no display, 1 for the other failures found here, and otherwise 0 or the
// status the bot reports.
int RunApp(const AppOptions& options, const std::function<void(TypeRegistry&)>& registerTypes,
           const AutoPlayerFactory& makeAutoPlayer) {
    // Pictures are drawn offscreen at full speed: a screenshot, or the bot's gallery.
    const bool screenshot = !options.screenshot.empty() || !options.gallery.empty();
    const bool replaying = !options.replay.empty();
    if (std::string error; !HasDisplay(options, error)) {
        Log::Error(error);
        return 2;
    }
    // A screenshot needs no display: SDL's offscreen driver, unless the caller chose a driver.
    if (screenshot && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Log::Info("Content from " + Resources::ContentRoot().string());

    RecordingReader replay;
    RecordingHeader replayed;
    if (replaying && !OpenReplay(options.replay, replay, replayed)) return 1;
    // A recorded run needs a known seed, so one is chosen when none was asked for.
    std::optional<std::uint32_t> seed = replaying ? replayed.seed : options.seed;
    if (!seed && !options.record.empty()) seed = std::random_device{}();
    // Seeding comes before the scene is loaded, so that random numbers drawn during loading repeat
    // as well.
    if (seed) Random::Seed(*seed);
    Log::SetVerbose(options.verbose);

    std::string scene = replaying ? replayed.scene : options.scene;
    // If the scene list is empty too, the name stays empty and the load step below reports the
    // failure.
    if (scene.empty()) {
        std::vector<std::string> errors;
        auto list = ReadSceneList(errors);
        for (const std::string& e : errors) Log::Error(e);
        if (!list.empty()) scene = list.front();
    }

    // The window outlives the engine: the renderer's GPU objects go before the context.
    std::unique_ptr<Window> window;
    if (!options.headless) {
        Window::Options w;
        // A run recorded without a window stores a size of 0, so its replay falls back to the size
        // in the options, 1280 by 720 by default.
        w.width = replaying && replayed.width > 0 ? replayed.width : options.width;
        w.height = replaying && replayed.height > 0 ? replayed.height : options.height;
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
    // Its files are parsed while the renderer builds its shaders. Not while the window opens:
    // beside the GL driver being loaded the worker slowed the window by as much as it saved.
    if (!scene.empty()) ReadSceneAhead(scene);

    // From here on a failure sets `status` instead of returning: the later steps test it, and
    // control still reaches the Screen::Attach(nullptr) at the end.
    int status = 0;
    {
        // Declared before the engine that is built on it, and so destroyed after it.
        TypeRegistry registry;
        registerTypes(registry);
        Engine engine(registry);
        EngineSetup setup;
        setup.window = window.get();
        setup.audio = options.headless ? AudioBackendKind::None : AudioBackendKind::OpenAL;
        setup.touchControls = window && window->hasTouchScreen();
        setup.programCache = (UserCacheFolder() / "programs").string();
        // The bot and a replay start from their own preferences and never touch the player's.
        if (options.autoplay || replaying) setup.preferencesPath.clear();
        Renderer* renderer = &AddEngineModules(engine, setup);
        // Setup goes on after this error, but the non-zero status skips the scene load, the
        // recording and the frame loop.
        if (!renderer->startupError().empty()) {
            Log::Error("The game cannot start: " + renderer->startupError() + ".");
            status = 1;
        }
        // The features the game lists (its effects); a build without the file draws without them.
        std::filesystem::path rendererAsset;
        // Receives the reason when the asset is not found. It is not logged, because a missing
        // asset is allowed.
        std::string missing;
        if (Resources::Locate(kRendererAsset, rendererAsset, missing))
            renderer->LoadRendererAsset(kRendererAsset);

        // Both results are dereferenced unchecked, so this has to come after AddEngineModules,
        // which must have added the two modules.
        Input& input = *engine.Find<Input>();
        PreferenceStore& preferences = *engine.Find<PreferenceStore>();
        ReplayInput* replayInput = nullptr;
        std::unique_ptr<AutoPlayer> bot;
        if (replaying) {
            // The backend and the recorded preferences are in place before the scene loads, so the
            // scene starts from the values the recording holds.
            replayInput = &input.UseBackend<ReplayInput>();
            for (const auto& entry : replayed.preferences)
                std::visit([&](auto value) { SetPreference(preferences, entry.first, value); }, entry.second);
        } else if (options.autoplay) {
            // Without a factory UseBackend is not called, and the devices keep control. The bot
            // holds on to the backend it is given; being declared after the engine, it is
            // destroyed first.
            if (makeAutoPlayer) bot = makeAutoPlayer(input.UseBackend<ScriptedInput>());
            if (!bot) Log::Error("--autoplay: this program has no bot; the game runs as usual.");
        }
        const bool devicesRead = !replayInput && !bot;

        InstallContentLoader(engine);
        if (status == 0 && (scene.empty() || !engine.LoadSceneNow(scene))) {
            Log::Error("The scene '" + EscapeControl(scene) + "' could not be loaded.");
            status = 1;
        }
        // Runs whether or not the scene loaded, so the reading started by ReadSceneAhead does not
        // go on into the frame loop.
        Resources::StopReadingAhead();

        RecordingWriter recording;
        if (status == 0 && !options.record.empty()) {
            // Dereferencing `seed` is valid because one was chosen above when --record came
            // without --seed. A size of 0 marks a run without a window.
            RecordingHeader header{
                ContentVersion(), *seed, scene, window ? options.width : 0, window ? options.height : 0, {}};
            for (const auto& [key, value] : preferences.values()) header.preferences[key] = value;
            std::string error;
            if (!recording.Open(options.record, header, error)) {
                Log::Error(error);
                status = 1;
            }
        }

        // An explicit --frames wins, then --screenshot alone means 10 frames, and otherwise -1
        // leaves the loop without a limit, also for --gallery.
        const long frames = options.frames > 0            ? options.frames
                            : !options.screenshot.empty() ? kDefaultScreenshotFrames
                                                          : -1;
        FrameLimiter limiter;
        RunFigures figures;
        // Starts from the engine's setting, not the window's, so the window is told only about
        // later changes. An offscreen window, opened without vSync, stays that way until the game
        // changes the setting.
        bool vSync = engine.vSync;
        bool captured = false;
        int pictures = 0;
        long frame = 0;
        for (; status == 0 && !engine.quitRequested(); ++frame) {
            if (window && window->closeRequested()) break;
            // Nothing reads the window's events when the bot or a recording plays: they are let go,
            // so the window still answers and can be closed.
            if (window && !devicesRead) window->PumpEvents([](const auto&) {});
            if (window && engine.vSync != vSync) window->SetVSync(vSync = engine.vSync);
            RecordedFrame replayedFrame;
            float seconds = 0.0f;
            if (replayInput) {
                std::string error;
                // Read returns false at the end of the recording as well as on an error; a
                // non-empty message tells them apart. The break skips the increment of `frame`, so
                // after three recorded frames it holds 3.
                if (!replay.Read(replayedFrame, error)) {
                    if (!error.empty()) {
                        Log::Error(error);
                        status = 1;
                    }
                    break;
                }
                replayInput->SetNextFrame(replayedFrame.input);
                // Played at the recorded pace in a window, at full speed without one.
                const float recorded = replayedFrame.seconds;
                // A recorded 0.0167 seconds gives 59.9, rounded to a rate of 60. A frame time of 0
                // would divide by zero, so it takes -1, no waiting, like a run without a window.
                limiter.Wait(window && recorded > 0.0f ? int(std::lround(1.0f / recorded)) : -1);
                // The engine gets the recorded time, not the time measured by the limiter, because
                // a slightly different step would move the scene away from the recorded run.
                seconds = recorded;
            } else if (bot && (!window || !options.gallery.empty())) {
                // The limiter is not called, so nothing waits: 600 frames are ten seconds of game
                // time however quickly they run.
                seconds = kHeadlessBotFrameSeconds;
            } else {
                // Screenshots run as fast as they can; everything else honours the target rate.
                seconds = limiter.Wait(screenshot ? -1 : engine.targetFrameRate);
            }
            if (bot) bot->BeforeFrame(engine);
            figures.BeginFrame();  // the game's frame, not the bot's planning
            engine.RunFrame(seconds);
            figures.EndFrame(engine.clock().deltaTime);

            // Taken after RunFrame both when recording and when replaying; moving it for one of
            // them would make the digests disagree. Other runs skip the work.
            const std::uint64_t digest =
                !options.record.empty() || replayInput ? SceneDigest(engine.scene()) : 0;
            if (!options.record.empty()) recording.Write({seconds, digest, input.state()});
            if (replayInput && digest != replayedFrame.digest) {
                Log::Error("The replay left the recorded run at frame " + std::to_string(frame + 1) +
                           ": the scene is not where it was then.");
                status = 1;
            }
            if (bot && bot->finished()) status = bot->exitStatus();
            // `frame` counts from 0, so with --frames 10 the last one is frame 9.
            const bool last = frames > 0 && frame + 1 >= frames;
            if (last && !options.screenshot.empty()) {
                status = WriteScreenshot(*renderer, options.screenshot);
                captured = true;
            }
            // The bot is asked after every completed frame, even without --gallery; the name is
            // then dropped and nothing is saved.
            if (const std::string picture = bot ? bot->TakePicture() : std::string(); !picture.empty())
                if (!options.gallery.empty())
                    status = SaveGalleryPicture(*renderer, options.gallery, picture, pictures);
            // Stays after both kinds of capture, which need the frame before it is shown.
            if (window) window->SwapBuffers();
            if (frame == 0) Log::Info("First frame drawn.");  // start-up is timed to this line
            if (last || (bot && bot->finished())) break;
        }
        if (bot) {
            Log::Info("Autoplay figures: " + figures.Summary() + ".");
            // What the run would have stored for the player (the bot keeps them in memory only).
            std::string stored;
            // std::to_string prints floats with six decimals, so a preference `volume` of 0.8 is
            // logged as volume=0.800000. The leading space separates the entries.
            for (const auto& [key, value] : preferences.values())
                std::visit([&, &key = key](auto v) { stored += " " + key + "=" + std::to_string(v); }, value);
            Log::Info("Autoplay preferences:" + (stored.empty() ? std::string(" none") : stored) + ".");
        }
        if (replayInput && status == 0)
            Log::Info("The replay followed the recorded run to its end: " + std::to_string(frame) +
                      " frames.");
        if (!options.record.empty() && !recording.Close()) {
            Log::Error("The recording " + options.record + " could not be written whole.");
            status = 1;
        }
        // Catches a game that quit or a window that was closed early: leaving after 4 of the 10
        // default frames ends with status 1, not with a silent lack of a picture.
        if (status == 0 && !options.screenshot.empty() && !captured) {
            Log::Error("The screenshot was not taken: the game ended before frame " + std::to_string(frames) +
                       ".");
            status = 1;
        }
    }
    // The engine is gone by now and the window is not yet, so Screen lets go of the pointer before
    // it would dangle.
    Screen::Attach(nullptr);
    return status;
}

}  // namespace ng
