// The engine's hot paths against the plainest code doing the same work, measured side by side in
// each iteration. Every benchmark reports `ratio` = engine time / plain time:
//   FrameTicks       10,000 active components ticked by the scene vs 10,000 direct virtual calls
//   SequenceResumes  10,000 sequences waiting a frame, resumed in one frame, vs the same loop
//   SceneLoad        a 2,000-object scene file built into the scene vs nlohmann parsing the text
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/Registry.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using namespace ng;
using Clock = std::chrono::steady_clock;

constexpr int kComponents = 10000;
constexpr int kSceneObjects = 2000;

// A little arithmetic per tick, as a real component's frame tick would do.
struct Spinner : Component {
    float angle = 0.0f;
    float speed = 90.0f;
    int turns = 0;
    void OnFrame() override { Turn(); }
    void Turn() {
        angle += speed * (1.0f / 60.0f);
        if (angle >= 360.0f) {
            angle -= 360.0f;
            ++turns;
        }
    }
};

struct Waiter : Spinner {
    Sequence Wait() {
        while (true) {
            co_await NextFrame();
            Turn();
        }
    }
};

struct Loadable : Component {
    float speed = 0.0f;
    int count = 0;
    std::string label;
    glm::vec3 offset{0.0f};
    Ref<SceneObject> target;
};

struct Bench {
    TypeRegistry registry;
    std::unique_ptr<Engine> engine;
    Bench() {
        Log::SetEcho(false);
        registry.Add<Spinner>("Spinner");
        registry.Add<Waiter, Spinner>("Waiter");
        registry.Add<Loadable>("Loadable")
            .Field("speed", &Loadable::speed)
            .Field("count", &Loadable::count)
            .Field("label", &Loadable::label)
            .Field("offset", &Loadable::offset)
            .Field("target", &Loadable::target);
        engine = std::make_unique<Engine>(registry);
    }
};

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

void Report(benchmark::State& state, double engine, double plain) {
    state.counters["engine_us"] = 1e6 * engine / double(state.iterations());
    state.counters["plain_us"] = 1e6 * plain / double(state.iterations());
    state.counters["ratio"] = engine / plain;
}

// The baseline of both tick benchmarks: a virtual call per component, straight from a list.
double PlainLoop(const std::vector<Component*>& components) {
    const auto start = Clock::now();
    for (Component* c : components) c->OnFrame();
    benchmark::ClobberMemory();
    return Seconds(start, Clock::now());
}

template <class T>
std::vector<Component*> Populate(Bench& bench) {
    std::vector<Component*> components;
    Scene& scene = bench.engine->scene();
    for (int i = 0; i < kComponents; ++i)
        components.push_back(scene.CreateObject("spinner")->AddComponent<T>());
    bench.engine->RunFrame(1.0f / 60.0f);  // starts everything
    return components;
}

void FrameTicks(benchmark::State& state) {
    Bench bench;
    const std::vector<Component*> components = Populate<Spinner>(bench);
    Scene& scene = bench.engine->scene();
    double engine = 0.0, plain = 0.0;
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.RunFrameTicks();
        benchmark::ClobberMemory();
        const double ticks = Seconds(start, Clock::now());
        const double loop = PlainLoop(components);
        engine += ticks;
        plain += loop;
        state.SetIterationTime(ticks);
    }
    Report(state, engine, plain);
}
BENCHMARK(FrameTicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

void SequenceResumes(benchmark::State& state) {
    Bench bench;
    const std::vector<Component*> components = Populate<Waiter>(bench);
    for (Component* c : components) c->StartSequence(static_cast<Waiter*>(c)->Wait());
    FrameClock& clock = bench.engine->clock();
    double engine = 0.0, plain = 0.0;
    for (auto _ : state) {
        ++clock.frameCount;  // the waits end in the next frame
        const auto start = Clock::now();
        bench.engine->sequences().ResumeDue();
        benchmark::ClobberMemory();
        const double resumes = Seconds(start, Clock::now());
        const double loop = PlainLoop(components);
        engine += resumes;
        plain += loop;
        state.SetIterationTime(resumes);
    }
    Report(state, engine, plain);
}
BENCHMARK(SequenceResumes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 200 groups of a root and 9 children, each with a component of five fields, one a reference.
std::string GeneratedScene() {
    std::string text = "// generated\n{\"objects\": [\n";
    for (int g = 0; g < kSceneObjects / 10; ++g) {
        const std::string root = "Group" + std::to_string(g);
        text += g ? ",\n" : "";
        text += "{\"name\": \"" + root + "\", \"position\": [" + std::to_string(g) +
                ", 0, 1.5], \"rotation\": [0, 90, 0],\n";
        text +=
            " \"components\": [{\"type\": \"Loadable\", \"speed\": 1.5, \"count\": 3, \"label\": \"root\", "
            "\"offset\": [0, 1, 0], \"target\": \"" +
            root + "/Item8\"}],\n \"children\": [";
        for (int c = 0; c < 9; ++c) {
            text += c ? ",\n  " : "\n  ";
            text += "{\"name\": \"Item" + std::to_string(c) + "\", \"layer\": 6, \"position\": [0.25, " +
                    std::to_string(c) +
                    ", 0], \"scale\": [1, 1, 1], \"components\": [{\"type\": \"Loadable\", "
                    "\"speed\": 0.5, \"count\": " +
                    std::to_string(c) +
                    ", \"label\": \"item\", \"offset\": [1, 2, 3], "
                    "\"target\": \"" +
                    root + "\"}]}";
        }
        text += "]}";
    }
    text += "\n]}\n";
    return text;
}

void SceneLoad(benchmark::State& state) {
    Bench bench;
    const std::string text = GeneratedScene();
    Scene& scene = bench.engine->scene();
    double engine = 0.0, plain = 0.0;
    for (auto _ : state) {
        auto start = Clock::now();
        const bool loaded = LoadSceneText(scene, text, "generated.json");
        const double load = Seconds(start, Clock::now());
        if (!loaded || scene.objectCount() != std::size_t(kSceneObjects)) {
            state.SkipWithError("the generated scene did not load");
            return;
        }
        start = Clock::now();
        {
            // Freed inside the timing, as the loader frees its parsed document.
            nlohmann::json parsed = nlohmann::json::parse(text, nullptr, true, true);
            benchmark::DoNotOptimize(parsed);
        }
        const double parse = Seconds(start, Clock::now());
        scene.Clear();
        engine += load;
        plain += parse;
        state.SetIterationTime(load);
    }
    state.counters["bytes"] = double(text.size());
    Report(state, engine, plain);
}
BENCHMARK(SceneLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
