#pragma once
// The kitchen's physics steps timed through our layer ("ours/<phase>") and through bare Bullet
// ("bullet/<phase>") in one run, and a reporter that prints their per-step ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>

constexpr int kTimedSteps = 100;

template <class Kitchen>
void KitchenSteps(benchmark::State& state) {
    const int warmUp = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto kitchen = std::make_unique<Kitchen>();
        for (int i = 0; i < warmUp; ++i) kitchen->Step();
        state.ResumeTiming();
        for (int i = 0; i < kTimedSteps; ++i) kitchen->Step();
        state.PauseTiming();
        kitchen.reset();
        state.ResumeTiming();
    }
    state.counters["per_step"] = benchmark::Counter(
        double(state.iterations()) * kTimedSteps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Prints the per-step figures side by side once every case has run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // `note` follows each ratio, e.g. " (budget 1.3)".
    explicit RatioReporter(std::string note = "") : note_(std::move(note)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.benchmark_name();
            const std::string layer = name.substr(0, name.find('/'));
            const std::string phase =
                name.substr(name.find('/') + 1, name.find('/', name.find('/') + 1) - name.find('/') - 1);
            perStep_[phase][layer] = run.real_accumulated_time / double(run.iterations) / kTimedSteps * 1e6;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [phase, byLayer] : perStep_) {
            const auto ours = byLayer.find("ours"), bullet = byLayer.find("bullet");
            if (ours == byLayer.end() || bullet == byLayer.end()) continue;
            std::printf("%-9s ours %7.1f us/step  bullet %7.1f us/step  ratio %.2f%s\n", phase.c_str(),
                        ours->second, bullet->second, ours->second / bullet->second, note_.c_str());
        }
    }

  private:
    std::string note_;
    std::map<std::string, std::map<std::string, double>> perStep_;
};

// A benchmark program's main: both layers right after the drop and once `settleSteps` have
// passed, then the ratios; `note` follows each ratio, e.g. " (budget 1.3)".
template <class Ours, class Bare>
int RunStepCases(int argc, char** argv, int settleSteps, const std::string& note) {
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("ours/dropping", KitchenSteps<Ours>)
        ->Arg(0)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("bullet/dropping", KitchenSteps<Bare>)
        ->Arg(0)
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("ours/settled", KitchenSteps<Ours>)
        ->Arg(settleSteps)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    RegisterBenchmark("bullet/settled", KitchenSteps<Bare>)
        ->Arg(settleSteps)
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(note);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
