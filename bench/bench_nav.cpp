// Navigation costs: building the mesh of a 40 x 40 outdoor area with 50 obstacles (done at every
// scene load, so it must stay well under a frame's worth of loading hitch), and path queries
// across that area.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/navigation/NavMesh.h"

namespace {

using namespace ng;

// Two costs are timed over one generated area: building its navigation mesh, and querying paths on
// a mesh built once beforehand. The generator starts from a fixed seed on every call, so both
// benchmarks in a program work on the same ground and the same 50 obstacles.
NavMeshInput OutdoorArea() {
    NavMeshInput input;
    // Boxes are given by centre and half extents: -0.25 + 0.25 puts the ground's top at y 0, and
    // 20 each way makes it 40 wide.
    input.AddBox(glm::translate(glm::mat4(1.0f), {0, -0.25f, 0}), {20, 0.25f, 20});
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> place(-18.0f, 18.0f), half(0.3f, 1.6f), height(0.3f, 1.5f),
        yaw(0.0f, 360.0f);
    for (int i = 0; i < 50; ++i) {
        glm::vec3 extents(half(random), height(random), half(random));
        // Raising the centre by the half height stands the obstacle on the ground.
        glm::mat4 m = glm::translate(glm::mat4(1.0f), {place(random), extents.y, place(random)});
        // Rotating after the translation turns the box about its own centre, not about the middle
        // of the area.
        input.AddBox(glm::rotate(m, glm::radians(yaw(random)), glm::vec3(0, 1, 0)), extents);
    }
    return input;
}

void BM_BuildOutdoorArea(benchmark::State& state) {
    const NavMeshInput input = OutdoorArea();
    std::string error;
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = NavMesh::Build(input, NavMeshSettings{}, error);
        if (!mesh) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Every pass builds from the same input, so the last count is the one reported.
        polygons = mesh->polygonCount();
        benchmark::DoNotOptimize(mesh.get());
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildOutdoorArea)->Unit(benchmark::kMillisecond);

void BM_PathAcrossOutdoorArea(benchmark::State& state) {
    std::string error;
    auto mesh = NavMesh::Build(OutdoorArea(), NavMeshSettings{}, error);
    if (!mesh) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Reachable pairs of points at least half the area apart.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-19.0f, 19.0f);
    std::vector<std::pair<glm::vec3, glm::vec3>> trips;
    while (trips.size() < 64) {
        glm::vec3 a(place(random), 0, place(random)), b(place(random), 0, place(random));
        // The cheap distance test comes first, so only pairs far enough apart cost a path query.
        if (glm::distance(a, b) > 20.0f && mesh->FindPath(a, b).reachesGoal()) trips.emplace_back(a, b);
    }
    std::size_t next = 0, corners = 0;
    for (auto _ : state) {
        // The trips are used in rotation: pass 64 takes trip 0 again, which spreads the time over
        // long and short routes.
        const auto& [from, to] = trips[next++ % trips.size()];
        NavPath path = mesh->FindPath(from, to);
        corners += path.corners.size();
        benchmark::DoNotOptimize(path.corners.data());
    }
    // Divides the sum by the number of passes, giving the corners of an average path.
    state.counters["corners"] = benchmark::Counter(double(corners), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathAcrossOutdoorArea)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
