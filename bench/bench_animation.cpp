// Per-frame costs of the animation pieces: blend shapes applied on the CPU, particle simulation,
// animator evaluation with look-at, and building a mesh from a recipe (a load-time cost).
#include <benchmark/benchmark.h>

#include "engine/animation/AnimationModule.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/Engine.h"
#include "engine/geometry/MeshRecipe.h"

namespace {

using namespace ng;

// Four animation workloads are measured, with scene set-up and recipe building kept ahead of each
// timed loop. The two mesh benchmarks share the bun built here: one applies its blend shapes to a
// mesh built once, the other rebuilds that mesh on every pass. The particle benchmark calls its
// system directly and runs no engine frame, while the animator benchmark times whole engine
// frames.
MeshRecipe Bun() {
    MeshRecipe bun;
    bun.shape = MeshShape::Group;
    MeshRecipe heel;
    heel.shape = MeshShape::Cylinder;
    heel.radius = 0.055f;
    heel.height = 0.022f;
    heel.segments = 10;
    MeshRecipe crown;
    crown.shape = MeshShape::Sphere;
    crown.name = "crown";
    crown.radius = 0.056f;
    crown.segments = 10;
    crown.scale = {1, 0.55f, 1};
    bun.parts = {heel, crown};
    MeshDeform lift;
    lift.parts = {"crown"};
    lift.offset = {0, 0.05f, 0};
    // The copy keeps the crown as the target part, so the copied offset has to be cleared below or
    // the squash would also lift the crown by 0.05.
    MeshDeform squash = lift;
    squash.offset = {};
    squash.scale = {1.04f, 0.8f, 1.04f};
    bun.blendShapes = {{"squash", {squash}}, {"stack", {lift}}};
    return bun;
}

void BM_ApplyBlendShapes(benchmark::State& state) {
    MeshData mesh;
    MeshBuildError error;
    BuildMesh(Bun(), mesh, error);
    // One weight for each of the bun's two blend shapes, neither of them zero.
    const float weights[] = {20.0f, 63.0f};
    // Declared outside the loop so their storage can be reused from one pass to the next.
    std::vector<glm::vec3> positions, normals;
    for (auto _ : state) {
        ApplyBlendShapes(mesh, weights, positions, normals);
        benchmark::DoNotOptimize(positions.data());
    }
    state.counters["vertices"] = double(mesh.positions.size());
}
BENCHMARK(BM_ApplyBlendShapes);

void BM_BuildMeshFromRecipe(benchmark::State& state) {
    const MeshRecipe bun = Bun();
    for (auto _ : state) {
        // A new mesh on each pass makes every build start from nothing; freeing it is part of the
        // measured time.
        MeshData mesh;
        MeshBuildError error;
        BuildMesh(bun, mesh, error);
        benchmark::DoNotOptimize(mesh.positions.data());
    }
}
BENCHMARK(BM_BuildMeshFromRecipe);

void BM_ParticleFrame(benchmark::State& state) {
    TypeRegistry registry;
    Engine engine(registry);
    auto* steam = engine.scene().CreateObject("steam")->AddComponent<ParticleSystem>();
    steam->rateOverTime = float(state.range(0));
    steam->startLifetime = 1.0f;
    steam->gravityModifier = -0.1f;
    steam->maxParticles = int(state.range(0)) * 2;
    // 90 steps of 1/60 s make 1.5 s, longer than the 1 s lifetime, so particles are already
    // expiring as new ones appear when timing starts.
    for (int i = 0; i < 90; ++i) steam->Simulate(1.0f / 60.0f);  // a full second of particles alive
    std::vector<RenderParticle> drawn;
    for (auto _ : state) {
        steam->Simulate(1.0f / 60.0f);
        // The particles are appended, so without this the list would grow on every pass; clearing
        // keeps its capacity.
        drawn.clear();
        steam->AppendParticles(drawn);
        benchmark::DoNotOptimize(drawn.data());
    }
    state.counters["particles"] = double(steam->particleCount());
}
BENCHMARK(BM_ParticleFrame)->Arg(100)->Arg(1000);

struct Watcher : Component {
    // Must be set before the first frame, since the look-at hook uses it unchecked.
    Animator* animator = nullptr;
    void OnLookAt() override {
        animator->SetLookAtPosition({0, 1.6f, -2});
        animator->SetLookAtWeight(1.0f);
    }
};

// Customers at once: each a seven-part rig walking, with its head following a point.
void BM_AnimatorFrame(benchmark::State& state) {
    TypeRegistry registry;
    Engine engine(registry);
    engine.AddModule<AnimationModule>();
    auto walk = std::make_shared<AnimationClip>(AnimationClip::Walk());
    for (int i = 0; i < state.range(0); ++i) {
        SceneObject* rig = engine.scene().CreateObject("Customer");
        rig->transform().SetPosition({float(i), 0, 0});
        SceneObject* body = engine.scene().CreateObject("Body", &rig->transform());
        for (const char* part : {"Head", "ArmL", "ArmR", "LegL", "LegR"})
            engine.scene().CreateObject(part, &body->transform());
        auto* animator = rig->AddComponent<Animator>();
        animator->states = {{"Walk", walk}};
        rig->AddComponent<Watcher>()->animator = animator;
    }
    // One frame outside the timing, so that the components' start-up is not counted.
    engine.RunFrame(1.0f / 60.0f);
    for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_AnimatorFrame)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
