// The player in the kiosk, against its budgets.
//   PlayerDriver       the player's per-frame driver (head bob, movement with the stand-up test,
//                      look, the interaction ray and hover, footsteps) on the kiosk scene with 60
//                      interactables, walking a circle while the view sweeps over the stock.
//                      Budget: 20 us per frame.
//   StartUp            process start to the first drawn frame of the kiosk, offscreen, against a
//                      bare SDL window with a GL context that clears one frame (bench_bare_window),
//                      both launched here as processes in turn. The first frame is the main menu
//                      over the kiosk, every label and button of it laid out and drawn (under the
//                      black its fade-in starts from). Budget: 300 ms and ratio <= 2.5.
//   MainMenuFrame      one frame of the main menu's own work beside the renderer: the screens'
//                      and the console's ticks, and the interface's layout and draw list with the
//                      fade screen's opacity changing every frame. Budget: 0.5 ms.
//   MinuteOfKioskTime  one minute of game time headless at 60 frames a second: the player walks
//                      while the 20 loose items, lifted and tipped, fall and settle. Budget: 1 s.
//   PeakMemory         peak resident memory of the windowed game (offscreen) over 300 frames of
//                      the kiosk, from the child's rusage. Budget: 150 MB.
//
//   scripts/bench bench_player        (builds Release in build-bench/ and runs this)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "console/Console.h"
#include "engine/app/EngineSetup.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/InterfaceModule.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/UiDraw.h"
#include "player/GrabObject.h"
#include "player/Interactable.h"
#include "player/PlayerController.h"
#include "ui/UIController.h"

extern char** environ;

namespace {

using namespace ng;
using Clock = std::chrono::steady_clock;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kInteractables = 60;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The headless game's engine, with scripted input in place of the keyboard.
struct Kiosk {
    TypeRegistry registry;
    std::unique_ptr<Engine> engine;
    ScriptedInput* input = nullptr;
    PlayerController* player = nullptr;

    Kiosk() {
        Log::SetEcho(false);
        RegisterAllTypes(registry);
        engine = std::make_unique<Engine>(registry);
        EngineSetup setup;
        setup.preferencesPath.clear();  // nothing of the user's is read or written
        AddEngineModules(*engine, setup);
        input = &engine->Find<Input>()->UseBackend<ScriptedInput>();
        InstallContentLoader(*engine);
        if (!engine->LoadSceneNow("kiosk")) std::abort();
        player = PlayerController::instance.get();
        // The main menu blocks the player; a day's screen would hand it over.
        Step();
        PlayerController::blockGlobal = false;
    }
    ~Kiosk() { PlayerController::blockGlobal = true; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->RunFrame(kFrameSeconds);
    }
    // Forward at full speed while turning 3 degrees a frame: a circle two metres across.
    void WalkInCircles() {
        input->SetAxis("Vertical", 1.0f);
        input->SetAxis("Mouse X", 3.0f / player->mouseSensitivity);
    }
    std::vector<GrabObject*> LooseItems() {
        return engine->scene().Find("Kiosk/Items")->GetComponentsInChildren<GrabObject>();
    }
    int InteractableCount() {
        int count = 0;
        for (SceneObject* root : engine->scene().roots())
            count += int(root->GetComponentsInChildren<Interactable>().size());
        return count;
    }
};

void PlayerDriver(benchmark::State& state) {
    Kiosk kiosk;
    // More cups along the counter, up to the count the budget is set for.
    auto cup = LoadTemplate("Cup");
    Transform* items = &kiosk.engine->scene().Find("Kiosk/Items")->transform();
    for (int i = 0, missing = kInteractables - kiosk.InteractableCount(); i < missing; ++i)
        Spawn(*cup, {-2.35f + 0.17f * float(i), 1.21f, 1.5f + 0.12f * float(i % 3)}, glm::quat(1, 0, 0, 0),
              items);
    kiosk.Step(60);
    // The driver runs here, once per frame, instead of from the frame loop.
    kiosk.player->SetEnabled(false);
    kiosk.WalkInCircles();
    int hovered = 0;
    for (auto _ : state) {
        kiosk.Step();
        const auto start = Clock::now();
        kiosk.player->OnFrame();
        state.SetIterationTime(Seconds(Clock::now() - start));
        for (GrabObject* item : kiosk.LooseItems()) hovered += item->object().layer() == 8;
    }
    state.counters["interactables"] = kiosk.InteractableCount();
    state.counters["hover_share"] = benchmark::Counter(hovered, benchmark::Counter::kAvgIterations);
}
BENCHMARK(PlayerDriver)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

void MainMenuFrame(benchmark::State& state) {
    Kiosk kiosk;
    kiosk.Step(30);  // the menu has faded in
    UIController& ui = *UIController::instance;
    Console& console = *Console::instance;
    InterfaceModule& interface = *kiosk.engine->Find<InterfaceModule>();
    UiDrawList drawList;
    std::size_t commands = 0;
    int frame = 0;
    for (auto _ : state) {
        kiosk.Step();
        const auto start = Clock::now();
        ui.fadeScreen->alpha = float(frame++ % 20) / 20.0f;
        ui.OnFrame();
        console.OnFrame();
        interface.BuildDrawList(drawList);
        state.SetIterationTime(Seconds(Clock::now() - start));
        commands = drawList.commands.size();
    }
    state.counters["draw_commands"] = double(commands);
}
BENCHMARK(MainMenuFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

std::filesystem::path Sibling(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

struct Launch {
    double firstFrameSeconds = -1;  // until the child wrote "First frame drawn."
    long peakKilobytes = 0;
    int status = -1;
};

// Starts the program offscreen and silent, times it to its first-frame line, waits for its end.
Launch Run(const std::filesystem::path& program, const std::vector<std::string>& args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("ALSOFT_DRIVERS=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("SDL_VIDEODRIVER=offscreen");
    env.push_back("ALSOFT_DRIVERS=null");
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> p;
        for (std::string& s : strings) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<char*> argp = pointers(argv), envp = pointers(env);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    Launch result;
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) std::abort();
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);

    std::string seen;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, std::size_t(n));
        if (result.firstFrameSeconds < 0 && seen.find("First frame drawn.") != std::string::npos)
            result.firstFrameSeconds = Seconds(Clock::now() - start);
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peakKilobytes = usage.ru_maxrss;
    if (result.firstFrameSeconds < 0)
        std::fprintf(stderr, "%s drew no frame:\n%s\n", argv[0].c_str(), seen.c_str());
    return result;
}

void StartUp(benchmark::State& state) {
    const auto game = Sibling("nightgrill"), bare = Sibling("bench_bare_window");
    std::vector<double> gameTimes, bareTimes;
    for (auto _ : state) {
        // In turn, so both see the same machine load and file cache.
        const Launch g = Run(game, {"--scene", "kiosk", "--frames", "1"});
        const Launch b = Run(bare, {});
        if (g.firstFrameSeconds < 0 || b.firstFrameSeconds < 0) {
            state.SkipWithError("a program drew no frame");
            break;
        }
        gameTimes.push_back(g.firstFrameSeconds);
        bareTimes.push_back(b.firstFrameSeconds);
        state.SetIterationTime(g.firstFrameSeconds);
    }
    if (gameTimes.empty()) return;
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["game_ms"] = median(gameTimes) * 1e3;
    state.counters["bare_ms"] = median(bareTimes) * 1e3;
    state.counters["ratio"] = median(gameTimes) / median(bareTimes);
}
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

void MinuteOfKioskTime(benchmark::State& state) {
    int items = 0, resting = 0;
    for (auto _ : state) {
        Kiosk kiosk;
        // Every loose item is lifted and tipped, so the minute starts with all of them falling.
        const std::vector<GrabObject*> loose = kiosk.LooseItems();
        items = int(loose.size());
        for (std::size_t i = 0; i < loose.size(); ++i) {
            Transform& t = loose[i]->transform();
            t.SetPosition(t.position() + glm::vec3(0.0f, 0.25f, 0.0f));
            t.SetEulerAngles({35.0f + 7.0f * float(i), 13.0f * float(i), 20.0f});
        }
        kiosk.WalkInCircles();
        const auto start = Clock::now();
        kiosk.Step(int(60.0f / kFrameSeconds));
        state.SetIterationTime(Seconds(Clock::now() - start));
        resting = 0;
        for (GrabObject* item : kiosk.LooseItems())
            if (RigidBody* body = item->getMyRb()) resting += glm::length(body->velocity()) < 0.05f;
    }
    state.counters["loose_items"] = items;
    state.counters["resting_at_end"] = resting;
}
BENCHMARK(MinuteOfKioskTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void PeakMemory(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        const Launch g = Run(Sibling("nightgrill"), {"--scene", "kiosk", "--frames", "300"});
        if (g.status != 0) {
            state.SkipWithError("the game did not end cleanly");
            break;
        }
        peak = std::max(peak, g.peakKilobytes);
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
}
BENCHMARK(PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
