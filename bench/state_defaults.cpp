// Cost of the design state's defaults: building the record at start and
// setting it back on File New. Both should stay well below 20 ms.

#include "state/CQzApp.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// The data folder goes below the system's temporary folder, not the
// user's own.
fw::XdgEnvironment BenchEnvironment()
{
    fw::XdgEnvironment env;
    env.home = (std::filesystem::temp_directory_path() / "kolv-bench").string();
    env.dataHome = env.home + "/.local/share";
    env.configHome = env.home + "/.config";
    return env;
}

void BM_ConstructDesignState(benchmark::State& state)
{
    const fw::XdgEnvironment env = BenchEnvironment();
    for (auto _ : state) {
        auto app = std::make_unique<CQzApp>(env);
        benchmark::DoNotOptimize(app.get());
    }
    state.SetLabel("CQzApp()");
}
BENCHMARK(BM_ConstructDesignState)->Unit(benchmark::kMillisecond);

void BM_ResetDesignState(benchmark::State& state)
{
    auto app = std::make_unique<CQzApp>(BenchEnvironment());
    for (auto _ : state) {
        app->ResetToDefaults();
        benchmark::DoNotOptimize(app.get());
    }
    state.SetLabel("ResetToDefaults()");
}
BENCHMARK(BM_ResetDesignState)->Unit(benchmark::kMillisecond);

} // namespace
