// One frame of a kiosk-sized scene, offscreen at 1280 x 720: 300 objects (a handful of meshes and
// materials, as a real set has), 4 lights of which one spot casts shadows, a highlighted object
// with its outline, and a cloud of particles.
//   GlFrame    the whole frame on the GL renderer. `fps` counts finished frames (the software
//              GPU waited for); `cpu_ms` is the main thread's CPU time in the frame loop (our code
//              plus the driver's work on our thread; the rasteriser's own threads not counted);
//              draw calls, visible renderers and passes per frame.
//   NoneFrame  the same frame on the none renderer: culling, sorting, draw runs and particle
//              quads, without any GL. `cpu_ms` against the budget of 0.5 ms.
//   GlShadowStillVsOff  still frames with the spot light's shadow and without it, alternating
//              in one run: `still_ms`, `off_ms` and `still_over_off` against the budget of 1.1 (a
//              still scene keeps its shadow map).
//   GlShadowMovingItem  one box moves through the light in every shadowed frame, so the map is
//              redrawn: the full cost of the shadow, `moving_over_off` against frames without it.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "app/GameTypes.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/geometry/Mesh.h"
#include "engine/geometry/MeshRecipe.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NoneRenderer.h"
#include "engine/render/gl/GlRenderer.h"

#include "BenchScreen.h"

namespace {

using namespace ng;
using Clock = std::chrono::steady_clock;

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

constexpr int kObjects = 300;

std::shared_ptr<const Mesh> BuildShape(MeshShape shape, glm::vec3 size) {
    MeshRecipe recipe;
    recipe.shape = shape;
    recipe.size = size;
    recipe.radius = size.x * 0.5f;
    recipe.height = size.y;
    auto mesh = std::make_shared<Mesh>();
    MeshBuildError error;
    BuildMesh(recipe, mesh->data, error);
    return mesh;
}

struct SceneParts {
    Light* lamp = nullptr;              // the shadow-casting spot
    SceneObject* inTheLight = nullptr;  // a box under the lamp
};

// The kiosk-like room: shelves of boxes, cans and cups around a camera at the counter.
SceneParts BuildScene(Engine& engine) {
    Scene& scene = engine.scene();
    const std::shared_ptr<const Mesh> meshes[] = {
        BuildShape(MeshShape::Box, glm::vec3(0.4f)),
        BuildShape(MeshShape::Cylinder, glm::vec3(0.2f, 0.3f, 0.2f)),
        BuildShape(MeshShape::Sphere, glm::vec3(0.25f)),
        BuildShape(MeshShape::Box, glm::vec3(1.0f, 0.05f, 0.4f))};
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 6; ++i) {
        auto m = Material::Create("Lit");
        m->SetColor("_Color", Color(0.3f + 0.1f * i, 0.5f, 0.7f - 0.1f * i, 1.0f));
        materials.push_back(m);
    }
    SceneObject* floor = scene.CreateObject("Floor");
    floor->transform().SetLocalScale(glm::vec3(30.0f, 1.0f, 80.0f));
    auto* floorRenderer = floor->AddComponent<MeshRenderer>();
    floorRenderer->mesh = meshes[3];
    floorRenderer->materials = {materials[0]};

    for (int i = 0; i < kObjects - 1; ++i) {
        SceneObject* o = scene.CreateObject("Prop");
        const int column = i % 20, row = (i / 20) % 5, shelf = i / 100;
        o->transform().SetPosition({-4.0f + column * 0.45f, 0.3f + row * 0.5f, 2.0f + shelf * 1.5f});
        o->transform().SetEulerAngles({0.0f, float(i * 37 % 360), 0.0f});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = meshes[i % 3];
        r->materials = {materials[i % materials.size()]};
        if (i == 42) o->SetLayer(8);
    }

    auto light = [&](LightType type, glm::vec3 at, glm::vec3 euler, Color color, float intensity) {
        SceneObject* o = scene.CreateObject("Light");
        o->transform().SetPosition(at);
        o->transform().SetEulerAngles(euler);
        auto* l = o->AddComponent<Light>();
        l->type = type;
        l->color = color;
        l->intensity = intensity;
        l->range = 12.0f;
        return l;
    };
    Light* lamp =
        light(LightType::Spot, {0.0f, 4.0f, 0.0f}, {50.0f, 0.0f, 0.0f}, Color(1.0f, 0.9f, 0.7f, 1.0f), 3.0f);
    lamp->spotAngle = 100.0f;
    lamp->shadows = true;
    light(LightType::Point, {-3.0f, 2.0f, 3.0f}, {}, Color(0.3f, 0.4f, 1.0f, 1.0f), 1.5f);
    light(LightType::Point, {3.0f, 2.0f, 4.0f}, {}, Color(1.0f, 0.3f, 0.2f, 1.0f), 1.5f);
    light(LightType::Directional, {}, {40.0f, 30.0f, 0.0f}, Color(0.2f, 0.2f, 0.3f, 1.0f), 0.3f);

    SceneObject* smoke = scene.CreateObject("Steam");
    smoke->transform().SetPosition({0.5f, 1.0f, 1.5f});
    smoke->transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    auto* steam = smoke->AddComponent<ParticleSystem>();
    steam->rateOverTime = 100.0f;
    steam->startLifetime = FloatRange(2.0f);
    steam->startSize = FloatRange(0.15f);
    steam->startSpeed = FloatRange(0.5f);

    SceneObject* eye = scene.CreateObject("Camera");
    eye->transform().SetPosition({0.0f, 1.6f, -2.0f});
    eye->transform().SetEulerAngles({10.0f, 0.0f, 0.0f});
    auto* camera = eye->AddComponent<Camera>();
    camera->farClipPlane = 60.0f;

    SceneObject* box = scene.CreateObject("Thrown");
    box->transform().SetPosition({0.0f, 1.2f, 1.5f});
    auto* boxRenderer = box->AddComponent<MeshRenderer>();
    boxRenderer->mesh = meshes[0];
    boxRenderer->materials = {materials[1]};
    return {lamp, box};
}

struct Rig {
    explicit Rig(bool gl) : screen(gl) {
        Log::SetEcho(false);
        if (gl && !screen.window) return;
        RegisterAllTypes(registry);
        engine = std::make_unique<Engine>(registry);
        if (gl)
            renderer = &engine->AddModule<GlRenderer>(*screen.window);
        else
            renderer = &engine->AddModule<NoneRenderer>();
        parts = BuildScene(*engine);
        // Warm up: programs built, meshes uploaded, particles flowing.
        for (int i = 0; i < 60; ++i) engine->RunFrame(1.0f / 60.0f);
        if (gl) glFinish();
    }
    BenchScreen screen;
    TypeRegistry registry;
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    SceneParts parts;
};

void Report(benchmark::State& state, const Rig& rig, double cpuSeconds, double wallSeconds) {
    const double frames = double(state.iterations());
    const RenderStats& s = rig.renderer->stats();
    state.counters["cpu_ms"] = cpuSeconds / frames * 1e3;
    if (wallSeconds > 0) state.counters["fps"] = frames / wallSeconds;
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["visible"] = s.visibleRenderers;
    state.counters["passes"] = s.passes;
    state.counters["within_budget"] = s.drawCalls <= s.visibleRenderers + s.passes ? 1 : 0;
}

void GlFrame(benchmark::State& state) {
    Rig rig(true);
    if (!rig.screen.window) {
        state.SkipWithError("no GL context");
        return;
    }
    double cpu = 0.0;
    const auto start = Clock::now();
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        rig.engine->RunFrame(1.0f / 60.0f);
        cpu += ThreadSeconds() - t0;
        glFinish();
    }
    Report(state, rig, cpu, std::chrono::duration<double>(Clock::now() - start).count());
}
BENCHMARK(GlFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void NoneFrame(benchmark::State& state) {
    Rig rig(false);
    double cpu = 0.0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        rig.engine->RunFrame(1.0f / 60.0f);
        cpu += ThreadSeconds() - t0;
    }
    Report(state, rig, cpu, 0.0);
}
BENCHMARK(NoneFrame)->Unit(benchmark::kMicrosecond);

double TimedFrame(Rig& rig) {
    const auto start = Clock::now();
    rig.engine->RunFrame(1.0f / 60.0f);
    glFinish();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void GlShadowStillVsOff(benchmark::State& state) {
    Rig rig(true);
    if (!rig.screen.window) {
        state.SkipWithError("no GL context");
        return;
    }
    double still = 0.0, off = 0.0;
    for (auto _ : state) {
        rig.parts.lamp->shadows = true;
        still += TimedFrame(rig);
        rig.parts.lamp->shadows = false;
        off += TimedFrame(rig);
    }
    const double frames = double(state.iterations());
    state.counters["still_ms"] = still / frames * 1e3;
    state.counters["off_ms"] = off / frames * 1e3;
    state.counters["still_over_off"] = still / off;
}
BENCHMARK(GlShadowStillVsOff)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(150);

void GlShadowMovingItem(benchmark::State& state) {
    Rig rig(true);
    if (!rig.screen.window) {
        state.SkipWithError("no GL context");
        return;
    }
    double moving = 0.0, off = 0.0;
    int frame = 0;
    for (auto _ : state) {
        rig.parts.lamp->shadows = true;
        rig.parts.inTheLight->transform().SetPosition({-1.0f + 0.02f * float(frame++ % 100), 1.2f, 1.5f});
        moving += TimedFrame(rig);
        rig.parts.lamp->shadows = false;
        off += TimedFrame(rig);
    }
    const double frames = double(state.iterations());
    state.counters["moving_ms"] = moving / frames * 1e3;
    state.counters["off_ms"] = off / frames * 1e3;
    state.counters["moving_over_off"] = moving / off;
}
BENCHMARK(GlShadowMovingItem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(150);

}  // namespace

BENCHMARK_MAIN();
