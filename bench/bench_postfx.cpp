// The retro look and the scares' sight test on the kiosk scene as the game loads it.
//   PassesAt720p   frames of the kiosk with its fog, pixelation and dithering at 1280 x 720 (the
//                  camera image at full size), alternating in one run with the same frames
//                  without post-processing: `with_ms`, `without_ms` and `with_over_without`
//                  against the budget of 1.5.
//   SightOf20Scares  one frame's sight tests of 20 armed scares in the kiosk, each either
//                  behind a wall, out of view, or with two points tested by rays: the time per
//                  frame against the budget of 20 us; `armed` says all 20 stayed armed. A physics
//                  step takes up the new colliders and the player's capsule at the counter before
//                  timing, and the scares' colliders are checked to stand where the scares do (an
//                  earlier version timed colliders left at the origin, which the rays toward the
//                  fence's scares never crossed).
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "app/GameTypes.h"
#include "engine/app/EngineSetup.h"
#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "player/PlayerController.h"
#include "scares/JumpScareObject.h"

#include "BenchScreen.h"

namespace {

using namespace ng;
using Clock = std::chrono::steady_clock;

// The kiosk as the game starts it, drawn offscreen by the GL renderer or by none.
struct Kiosk {
    explicit Kiosk(bool gl) : screen(gl) {
        Log::SetEcho(false);
        if (gl && !screen.window) return;
        RegisterAllTypes(registry);
        engine = std::make_unique<Engine>(registry);
        EngineSetup setup;
        setup.window = screen.window.get();
        setup.preferencesPath.clear();
        renderer = &AddEngineModules(*engine, setup);
        renderer->LoadRendererAsset("render/Renderer.json");
        InstallContentLoader(*engine);
        if (!engine->LoadSceneNow("kiosk")) std::abort();
        camera = PlayerController::instance->mainCamera.get();
        for (int i = 0; i < 30; ++i) engine->RunFrame(1.0f / 60.0f);
        if (gl) glFinish();
    }
    ~Kiosk() { PlayerController::blockGlobal = true; }
    double TimedFrame() {
        const auto start = Clock::now();
        engine->RunFrame(1.0f / 60.0f);
        glFinish();
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

    BenchScreen screen;
    TypeRegistry registry;
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    Camera* camera = nullptr;
};

void PassesAt720p(benchmark::State& state) {
    Kiosk kiosk(true);
    if (!kiosk.screen.window) {
        state.SkipWithError("no GL context");
        return;
    }
    kiosk.camera->renderScale = 1.0f;
    double with = 0.0, without = 0.0;
    for (auto _ : state) {
        kiosk.camera->renderPostProcessing = true;
        with += kiosk.TimedFrame();
        kiosk.camera->renderPostProcessing = false;
        without += kiosk.TimedFrame();
    }
    const double frames = double(state.iterations());
    state.counters["with_ms"] = with / frames * 1e3;
    state.counters["without_ms"] = without / frames * 1e3;
    state.counters["with_over_without"] = with / without;
}
BENCHMARK(PassesAt720p)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(100);

void SightOf20Scares(benchmark::State& state) {
    Kiosk kiosk(false);
    Scene& scene = kiosk.engine->scene();
    // The player looks out of the window from the counter. Scares stand outside behind the
    // kiosk's back wall (in view of nothing), across the road behind a fence (in view, blocked),
    // and on the forecourt with two points each, tested by rays.
    SceneObject* fence = scene.CreateObject("Fence");
    fence->transform().SetPosition({0.0f, 1.0f, 9.0f});
    fence->AddComponent<BoxCollider>()->SetSize({30.0f, 2.0f, 0.2f});
    std::vector<JumpScareObject*> scares;
    for (int i = 0; i < 20; ++i) {
        SceneObject* o = scene.CreateObject("Scare");
        const float x = -4.0f + 0.4f * float(i);
        // Placed before the collider joins the world, so the collider stands where the scare does.
        if (i % 3 == 0)
            o->transform().SetPosition({x, 1.2f, -4.0f});
        else if (i % 3 == 1)
            o->transform().SetPosition({x, 1.0f, 12.0f});
        else
            o->transform().SetPosition({x, 1.0f, 12.5f});
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f));
        auto* scare = o->AddComponent<JumpScareObject>();
        scare->reactionName = "never";
        if (i % 3 == 2) {
            scare->checkPointColliders = true;
            for (float height : {0.5f, 1.5f}) {
                SceneObject* point = scene.CreateObject("Point");
                point->transform().SetPosition({x, height, 12.0f});
                point->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.2f));
                scare->points.push_back(point);
            }
        }
        scares.push_back(scare);
    }
    // At the counter, as in a shift (the scene starts at the main-menu spot).
    PlayerController::blockGlobal = true;
    PlayerController::instance->transform().SetPosition({0.3f, 1.02f, 0.2f});
    kiosk.camera->transform().SetEulerAngles({5.0f, 0.0f, 0.0f});
    // Frames enough for a physics step, which takes up the moved player's capsule (the rays start
    // inside it) and the new colliders where they stand.
    for (int i = 0; i < 3; ++i) kiosk.engine->RunFrame(1.0f / 60.0f);
    for (JumpScareObject* scare : scares) {
        const std::optional<Bounds> bounds = scare->object().GetComponent<Collider>()->queryBounds();
        const glm::vec3 at = scare->transform().position();
        if (!bounds || glm::any(glm::lessThan(at, bounds->min)) ||
            glm::any(glm::greaterThan(at, bounds->max))) {
            state.SkipWithError("a scare's collider is not where the scare stands");
            return;
        }
    }

    for (auto _ : state)
        for (JumpScareObject* scare : scares) scare->OnFrame();
    int armed = 0;
    for (JumpScareObject* scare : scares) armed += !scare->eventInvoked;
    state.counters["armed"] = armed;
}
BENCHMARK(SightOf20Scares)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
